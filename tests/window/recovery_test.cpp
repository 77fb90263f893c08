#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bench/window/worked_steps.h"
#include "files/file_bytes.h"
#include "files/file_errors.h"
#include "files/open_file.h"
#include "files/work_file.h"
#include "platform/boxes/message_box.h"
#include "tests/files/file_size_limit.h"
#include "tests/files/same_store.h"
#include "tests/window/file_dialog_answer.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/exact/exact_view.h"
#include "window/files/window_work.h"
#include "window/files/work_file_tie.h"
#include "window/history/step_history.h"
#include "window/practice/practice_step.h"
#include "window/recovery/owned_copy.h"
#include "window/recovery/recovery.h"
#include "window/recovery/recovery_folder.h"
#include "window/recovery/recovery_keeper.h"
#include "window/recovery/recovery_text.h"
#include "window/recovery/recovery_texts.h"
#include "window/recovery/work_snapshot.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::ClickSpinDown;
using testing_support::ClickSpinUp;
using testing_support::ClosedBox;
using testing_support::FileDialogAnswer;
using testing_support::StoreDifferences;
using testing_support::WorkDifferences;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAreArray;

constexpr auto kCtrl = Qt::ControlModifier;
const QStringList kQuestionButtons{"Igen", "Nem", "Később"};

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The id of a process that has ended, which no process has now.
qint64 IdOfEndedProcess() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    EXPECT_TRUE(process.waitForStarted());
    const qint64 id = process.processId();
    EXPECT_TRUE(process.waitForFinished());
    return id;
}

// A lock beside copy as a program leaves it when it is killed: the lock file
// stays, naming a process that is gone.
void LeaveStaleLock(const QString& copy) {
    const QString path = LockPathOf(copy);
    QByteArray lockText;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        lockText = Content(path);
    }
    lockText = QByteArray::number(IdOfEndedProcess()) + lockText.mid(lockText.indexOf('\n'));
    Write(path, lockText);
}

// The program as its main starts it, against a state folder of the test's
// own: the window made, the recovery started (its boxes answered), the
// window shown.
class Recovery : public testing_support::PivotWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath("state")));
    }

    std::vector<ClosedBox> Start(const char* answer = "Később") {
        application = std::make_unique<ui::TApplication>();
        application->Initialize();
        application->CreateForm(Form1);
        form = Form1;
        bazis::SetDecimalSeparator(',');
        boxes.AnswerWith(answer);
        const std::vector<ClosedBox> shown = boxes.During([&] { restored = StartRecovery(*form); });
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return shown;
    }

    // The program gone without ending normally, as when it is killed: its
    // copy stays as last written, and its lock names a process that is gone.
    void Kill() {
        Keeper().WaitForWriter();
        application.reset();
        Form1 = nullptr;
        form = nullptr;
        for (const QString& copy : CopiesIn(Folder())) LeaveStaleLock(copy);
    }

    static QString Folder() { return RecoveryFolder(); }
    RecoveryKeeper& Keeper() const { return *form->findChild<RecoveryKeeper*>(); }

    // Writes the copy now, as the delay's end would, and lets a failure's box
    // (shown once control is back in the event loop) open and close.
    void WriteCopyNow() {
        boxes.During([&] {
            Keeper().WriteNow();
            Keeper().WaitForWriter();
            QTest::qWait(20);
        });
    }

    // The one copy in the folder as it reads, none when there is none.
    static std::optional<RecoveredWork> TheCopy() {
        const QStringList copies = CopiesIn(Folder());
        EXPECT_THAT(copies, SizeIs(testing::Le(1)));
        if (copies.isEmpty()) return std::nullopt;
        return ReadRecoveryCopy(Content(copies.front()));
    }

    RecoveryFacts FactsOfWindow() const {
        RecoveryFacts facts{std::nullopt, ExactValuesShown};
        if (WorkFile.Tied())
            facts.file = {WorkFile.Path(), WorkFile.ChangedSince(bazis::WorkFileText(WorkOfWindow(*form)))};
        return facts;
    }

    // Whether the copy holds the window's work as it stands, which the
    // delay's end brings within a second.
    bool CopyHoldsTheWork() const {
        const QStringList copies = CopiesIn(Folder());
        if (copies.size() != 1) return false;
        const RecoveredWork copy = ReadRecoveryCopy(Content(copies.front()));
        return WorkDifferences(copy.work, WorkOfWindow(*form)).empty() && copy.facts == FactsOfWindow();
    }
    void WaitForTheCopy() { EXPECT_TRUE(QTest::qWaitFor([this] { return CopyHoldsTheWork(); }, 10000)); }
    static void WaitForNoCopy() {
        EXPECT_TRUE(QTest::qWaitFor([] { return CopiesIn(Folder()).isEmpty(); }, 10000));
    }

    // Closes the window as its close button does, and shows it again.
    std::vector<ClosedBox> Close() {
        return boxes.During([&] {
            EXPECT_TRUE(form->close());
            form->show();
        });
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Saves with Ctrl+S under path, answering the file dialog.
    void SaveAs(const QString& path) {
        const FileDialogAnswer answer(path);
        ASSERT_THAT(boxes.During([&] { Key(Qt::Key_S, kCtrl); }), IsEmpty());
    }

    // The lesson's steps, in the exact view.
    void MakeExercise() {
        TakeLessonSteps();
        if (HasFatalFailure()) return;
        Key(Qt::Key_T, kCtrl);
        ASSERT_TRUE(ExactValuesShown);
    }

    QTemporaryDir home;
    bool restored = false;
};

TEST_F(Recovery, CopiesLiveInTheXdgStateFolder) {
    EXPECT_EQ(RecoveryFolder(), home.filePath("state/bazis"));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/diak");
    for (const char* unusable : {"", "relativ/mappa"}) {
        qputenv("XDG_STATE_HOME", unusable);
        EXPECT_EQ(RecoveryFolder(), "/home/diak/.local/state/bazis") << unusable;
    }
    qputenv("HOME", home);
}

TEST_F(Recovery, EveryChangeOfTheWorkReachesTheCopyAndANormalCloseRemovesIt) {
    ASSERT_THAT(Start(), IsEmpty());
    // Nothing is written before there is something to keep.
    EXPECT_FALSE(QFileInfo::exists(Folder()));

    TypeTable({{"1", "2"}, {"3", "x"}});
    WaitForTheCopy();
    EXPECT_EQ(QFileInfo(Folder()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo::exists(LockPathOf(CopiesIn(Folder()).front())));
    // The mode alone, a step whose transformation failed, the view.
    SwitchPivotMode();
    WaitForTheCopy();
    ASSERT_THAT(BoxesOfClick(1, 1), ElementsAre("'x' is not a valid floating point value."));
    WaitForTheCopy();
    ASSERT_EQ(TheCopy()->work.steps.size(), 1u);
    Key(Qt::Key_T, kCtrl);
    WaitForTheCopy();
    EXPECT_TRUE(TheCopy()->facts.exactView);
    // Ctrl+Z, Delete and a count in edit mode.
    Key(Qt::Key_Z, kCtrl);
    SwitchPivotMode();
    ClickCell(2, 2);
    Key(Qt::Key_Delete);
    ClickSpinDown(form->SpinEdit2);
    WaitForTheCopy();
    ASSERT_TRUE(TheCopy()->work.steps.empty());

    // Work that never touched a file closes without a question; its copy goes.
    ASSERT_THAT(Close(), IsEmpty());
    WaitForNoCopy();
}

TEST_F(Recovery, WorkWithNothingUnsavedHasNoCopy) {
    Start();
    // Back to a new window's work.
    Enter(1, 1, "5");
    WaitForTheCopy();
    ClickCell(1, 1);
    Key(Qt::Key_Delete);
    WaitForNoCopy();

    // Saved, the work is in its file; changed, it is not.
    Enter(1, 1, "5");
    WaitForTheCopy();
    const QString saved = home.filePath("feladat.bazis");
    SaveAs(saved);
    WaitForNoCopy();
    Enter(1, 1, "6");
    WaitForTheCopy();
    EXPECT_EQ(TheCopy()->facts.file, (RecoveryFacts::TiedFile{saved, true}));

    // Opened, the work is its file's again.
    const FileDialogAnswer answer(saved);
    boxes.AnswerWith("Nem");
    ASSERT_THAT(boxes.TextsDuring([&] { Key(Qt::Key_O, kCtrl); }), ElementsAre("Menti a változásokat?"));
    WaitForNoCopy();
}

TEST_F(Recovery, ACopyOfALongWorkJustShownHoldsEveryStep) {
    Start();
    // As opening a file shows it, but tied to no file, so it is kept.
    ShowWork(*form, bazis::TwoHundredSteps());
    WaitForTheCopy();
    EXPECT_THAT(TheCopy()->work.steps, SizeIs(bazis::kTwoHundredSteps));
}

// The steps the idle window copies ahead are the steps the window shows, when
// the snapshot is taken, whatever happened to the history in between.
TEST_F(Recovery, ASnapshotHoldsTheWholeWorkHoweverManyStepsWereCopiedAhead) {
    Start();
    const bazis::Work work = bazis::TwoHundredSteps();
    ShowWork(*form, work);
    SnapshotTaker taker;
    const auto missed = [&] { return WorkDifferences(taker.Take(*form, {}).WholeWork(), WorkOfWindow(*form)); };
    EXPECT_THAT(missed(), IsEmpty()) << "none copied ahead";

    // Part of another work copied ahead: it shares no step with this one.
    bazis::Work later = work;
    later.steps.erase(later.steps.begin(), later.steps.begin() + 150);
    ShowWork(*form, later);
    for (int batch = 0; batch < 3; ++batch) ASSERT_TRUE(taker.CopyAhead(RecoveryKeeper::kStepsAhead));
    EXPECT_THAT(missed(), IsEmpty()) << "part copied ahead";

    // Two steps taken back and one taken again: its grid is a new one.
    for (int undo = 0; undo < 2; ++undo) ASSERT_THAT(boxes.During([&] { Key(Qt::Key_Z, kCtrl); }), IsEmpty());
    const bazis::WorkStep& again = later.steps[later.steps.size() - 2];
    ASSERT_THAT(BoxesOfClick(again.pivotCol, again.pivotRow), IsEmpty());
    ASSERT_EQ(Steps.Count(), static_cast<int>(later.steps.size()) - 1);
    EXPECT_FALSE(taker.CopyAhead(RecoveryKeeper::kStepsAhead));
    EXPECT_THAT(missed(), IsEmpty()) << "all copied ahead";
}

// While a table is being filled in practice, the copy holds the work as a
// save would: the table before it, its step not taken; once the table is
// complete, the step with its figures.
TEST_F(Recovery, APractisedStepIsKeptAsASaveKeepsIt) {
    Start();
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    Key(Qt::Key_G, kCtrl);
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    ASSERT_TRUE(PracticeFilling());
    WriteCopyNow();
    ASSERT_TRUE(TheCopy());
    EXPECT_THAT(TheCopy()->work.steps, IsEmpty());
    EXPECT_EQ(TheCopy()->work.table.Cell(2, 1), "1");

    Enter(2, 1, "1/2");
    Enter(2, 2, "1");
    ASSERT_TRUE(QTest::qWaitFor([] { return !PracticeFilling(); }, 5000));
    WaitForTheCopy();
    ASSERT_THAT(TheCopy()->work.steps, SizeIs(1));
    EXPECT_THAT(TheCopy()->work.steps.front().practice, Optional(bazis::PracticeFigures{2, 2, 0, 0}));
}

class StartQuestion : public Recovery, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartQuestion, IsAskedForTheCopyOfAKilledProgramAndDoesWhatItsAnswerSays) {
    const std::string answer = GetParam();
    Start();
    MakeExercise();
    const QString saved = home.filePath("feladat.bazis");
    SaveAs(saved);
    // A change since the save: back in edit mode.
    SwitchPivotMode();
    WaitForTheCopy();
    const bazis::Work work = WorkOfWindow(*form);
    const QString copy = CopiesIn(Folder()).front();
    Kill();

    const std::vector<ClosedBox> asked = Start(answer.c_str());
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked.front().text.toStdString(), recovery_texts::kRestoreQuestion);
    EXPECT_THAT(asked.front().buttons, UnorderedElementsAreArray(kQuestionButtons));
    EXPECT_EQ(restored, answer == "Igen");

    if (answer == "Igen") {
        // Exactly as it was: the work, the view, the tie to its file, changed.
        EXPECT_THAT(WorkDifferences(WorkOfWindow(*form), work), IsEmpty());
        EXPECT_TRUE(ExactValuesShown);
        EXPECT_EQ(WorkFile.Path(), saved);
        EXPECT_TRUE(WorkFile.ChangedSince(bazis::WorkFileText(WorkOfWindow(*form))));
        EXPECT_EQ(form->SpinEdit1->Value(), 3);
        // The copy is this program's now: another program cannot take its lock.
        EXPECT_THAT(CopiesIn(Folder()), ElementsAre(copy));
        EXPECT_FALSE(LockOfCopy(copy)->tryLock(0));
        // Ctrl+Z walks the steps back to the first table, asking before the
        // failed step as it would have: the table was mended after it.
        for (int undo = 0; undo < 2; ++undo) ASSERT_THAT(boxes.During([&] { Key(Qt::Key_Z, kCtrl); }), IsEmpty());
        const QStringList undoAsked = boxes.TextsDuring([&] { Key(Qt::Key_Z, kCtrl); });
        ASSERT_THAT(undoAsked, SizeIs(1));
        EXPECT_TRUE(undoAsked.front().endsWith("Visszavonja a lépést?"));
        EXPECT_TRUE(Steps.Empty());
        EXPECT_THAT(StoreDifferences(Grid()->Table(), work.steps.front().tableBefore), IsEmpty());
        WaitForTheCopy();
        return;
    }
    // A new window's work.
    EXPECT_TRUE(Steps.Empty());
    EXPECT_EQ(Grid()->Cells(1, 1), "");
    EXPECT_FALSE(WorkFile.Tied());
    EXPECT_FALSE(QFileInfo::exists(LockPathOf(copy)));
    EXPECT_EQ(QFileInfo::exists(copy), answer == "Később");
    // Later, it is asked again at the next start.
    application.reset();
    EXPECT_THAT(Start("Később"), SizeIs(answer == "Később" ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Recovery, StartQuestion, ::testing::Values("Igen", "Nem", "Később"), [](const auto& info) {
    return info.index == 2 ? std::string("Kesobb") : std::string(info.param);
});

// A copy of a work of one cell, left by a program that is gone, written at
// the given time.
QString LeaveCopy(const QString& folder, const char* name, const char* cell, const QDateTime& written) {
    QDir().mkpath(folder);
    bazis::Work work;
    work.table.SetCell(1, 1, cell);
    const QString path = QDir(folder).filePath(QString::fromUtf8(name));
    Write(path, RecoveryCopyText(bazis::WorkFileText(work), {}));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    return path;
}

TEST_F(Recovery, OfSeveralCopiesTheNewestIsOfferedFirstAndTheRestWaitOnceOneIsRestored) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString older = LeaveCopy(Folder(), "mentetlen-1.bazis", "régi", now.addSecs(-3600));
    const QString newer = LeaveCopy(Folder(), "mentetlen-2.bazis", "új", now.addSecs(-60));
    LeaveStaleLock(newer);

    ASSERT_THAT(Start("Igen"), SizeIs(1));
    EXPECT_EQ(Grid()->Cells(1, 1), "új");
    EXPECT_TRUE(QFileInfo::exists(older));
    EXPECT_FALSE(QFileInfo::exists(LockPathOf(older)));

    Kill();
    ASSERT_THAT(Start("Nem"), SizeIs(2));
    EXPECT_THAT(CopiesIn(Folder()), IsEmpty());
}

TEST_F(Recovery, ARunningProgramsCopyIsNeitherOfferedNorTouched) {
    const QString other = LeaveCopy(Folder(), "mentetlen-masik.bazis", "másik", QDateTime::currentDateTime());
    const QByteArray otherText = Content(other);
    QLockFile otherLock(LockPathOf(other));
    ASSERT_TRUE(otherLock.tryLock(0));
    const QByteArray lockText = Content(LockPathOf(other));

    ASSERT_THAT(Start("Nem"), IsEmpty());
    Enter(1, 1, "5");
    EXPECT_TRUE(QTest::qWaitFor([] { return CopiesIn(Folder()).size() == 2; }, 10000));
    ASSERT_THAT(Close(), IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return CopiesIn(Folder()) == QStringList{other}; }, 10000));
    EXPECT_EQ(Content(other), otherText);
    EXPECT_EQ(Content(LockPathOf(other)), lockText);
}

TEST_F(Recovery, CopiesThatCannotBeReadAreSetAsideAndOneBoxSaysSo) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString good = LeaveCopy(Folder(), "mentetlen-jo.bazis", "jó", now.addSecs(-40));
    const QString torn = LeaveCopy(Folder(), "mentetlen-csonka.bazis", "1", now.addSecs(-30));
    Write(torn, Content(torn).left(Content(torn).size() / 2));
    const QString newer = LeaveCopy(Folder(), "mentetlen-ujabb.bazis", "1", now.addSecs(-20));
    Write(newer, Content(newer).replace("\"version\": 1", "\"version\": 99"));
    const QString large = LeaveCopy(Folder(), "mentetlen-nagy.bazis", "1", now.addSecs(-10));
    ASSERT_TRUE(QFile(large).resize(bazis::kWorkFileLimit + 1));

    const std::vector<ClosedBox> shown = Start("Nem");
    ASSERT_THAT(shown, SizeIs(2));
    const std::vector<recovery_texts::SetAside> setAside{
        {SetAsidePathOf(large), "A fájl túl nagy: legfeljebb 64 MiB lehet."},
        {SetAsidePathOf(newer), bazis::file_errors::NewerVersion(99, bazis::kWorkFileVersion).what()},
        {SetAsidePathOf(torn), ""}};
    const std::string said = shown.front().text.toStdString();
    EXPECT_THAT(said, HasSubstr("A mentetlen munka néhány másolata nem olvasható"));
    for (const recovery_texts::SetAside& copy : setAside) {
        EXPECT_THAT(said, HasSubstr(copy.path.toStdString() + "\n" + copy.reason));
        EXPECT_TRUE(QFileInfo::exists(copy.path));
    }
    EXPECT_THAT(said, HasSubstr("A munkafájl sérült vagy csonka"));
    EXPECT_EQ(shown.back().text.toStdString(), recovery_texts::kRestoreQuestion);
    EXPECT_THAT(CopiesIn(Folder()), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(good));

    application.reset();
    EXPECT_THAT(Start(), IsEmpty());
}

// Where no copy can be kept, the first failed write says so once and the
// program works on.
class CopyCannotBeWritten : public Recovery, public ::testing::WithParamInterface<bool> {};

TEST_P(CopyCannotBeWritten, SaysSoOnceAndTheProgramWorksOn) {
    const bool diskFull = GetParam();
    // The state folder where a file stands, or a disk that fills up once a
    // copy was written.
    const QString stateHome = home.filePath("state");
    if (!diskFull) Write(stateHome, "fájl");
    Start();
    TypeTable({{"1", "2"}, {"3", "4"}});
    std::optional<bazis::Work> written;
    std::optional<testing_support::FileSizeLimit> disk;
    if (diskFull) {
        WaitForTheCopy();
        written = TheCopy()->work;
        disk.emplace(Content(CopiesIn(Folder()).front()).size() / 2);
    }
    SwitchPivotMode();
    WriteCopyNow();
    // Later failures say nothing; steps go on as ever.
    for (const int col : {1, 2}) {
        ASSERT_THAT(BoxesOfClick(col, col), IsEmpty());
        WriteCopyNow();
    }
    EXPECT_EQ(Steps.Count(), 2);

    ASSERT_THAT(boxes.AllBoxes(), SizeIs(1));
    EXPECT_EQ(boxes.AllBoxes().front().text.toStdString(),
              ui::ErrorBoxText(recovery_texts::CannotKeepCopy(
                                   Folder(), diskFull ? "A fájlt nem sikerült kiírni (File too large)."
                                                      : bazis::file_errors::NoSuchFolder().what())
                                   .what()));
    // What was there before stays as it was.
    if (diskFull) {
        disk.reset();
        ASSERT_TRUE(TheCopy());
        EXPECT_THAT(WorkDifferences(TheCopy()->work, *written), IsEmpty());
    } else {
        EXPECT_EQ(Content(stateHome), "fájl");
    }
}

INSTANTIATE_TEST_SUITE_P(Recovery, CopyCannotBeWritten, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DiskFull" : "NoFolder"; });

TEST(RecoveryCopyText, IsAWorkFileThatKeepsTheTieAndTheView) {
    bazis::Work work;
    work.table.SetCell(1, 1, "5");
    const QByteArray workText = bazis::WorkFileText(work);
    for (const RecoveryFacts& facts :
         {RecoveryFacts{}, RecoveryFacts{RecoveryFacts::TiedFile{"/home/diák/\"a\\b\".bazis", true}, true},
          RecoveryFacts{RecoveryFacts::TiedFile{"", false}, false}}) {
        const QByteArray text = RecoveryCopyText(workText, facts);
        EXPECT_EQ(ReadRecoveryCopy(text).facts, facts) << text.toStdString();
        EXPECT_THAT(WorkDifferences(ReadRecoveryCopy(text).work, work), IsEmpty());
        EXPECT_EQ(bazis::WorkFileText(bazis::ReadWorkFile(text)), workText);
    }
}

TEST(RecoveryCopyText, WithoutItsFactsIsRefused) {
    const QByteArray workText = bazis::WorkFileText({});
    const QByteArray copy = RecoveryCopyText(workText, {});
    for (const auto& [from, to, said] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"\"recovery\"", "\"mentes\"", "recovery – hiányzik"},
             {"\"exactView\":false", "\"exactView\":0", "recovery.exactView – true vagy false lehet"},
             {"\"file\":null", "\"file\":\"a.bazis\"", "recovery.file – objektum lehet"}}) {
        try {
            ReadRecoveryCopy(QByteArray(copy).replace(from, to));
            ADD_FAILURE() << said;
        } catch (const bazis::FileError& error) {
            EXPECT_EQ(error.what(), std::string("A munkafájl hibás: ") + said + ".");
        }
    }
    EXPECT_THROW(ReadRecoveryCopy(workText), bazis::FileError);
}

}  // namespace
