/*
 * Drives the main window's new-exercise feature as a user would: through Ctrl+N and the "Új
 * feladat" dialog, the command line and saved files. The tests check the grid, the exercise label
 * in the status bar and the message boxes that appear. ExerciseDialogView finds the dialog's
 * widgets by accessible name, label or check-box text and works them with keyboard and mouse
 * events. The ExerciseWindow fixture builds on PivotWindowTest; its NewExercise polls with a timer
 * for the modal dialog, so the answers run inside the dialog's own event loop. Expected grids are
 * rebuilt from the same settings with GenerateExercise, so the tests rely on equal settings giving
 * equal tables.
 */
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/exercise.h"
#include "files/work_file.h"
#include "tests/files/same_store.h"
#include "tests/window/file_dialog_answer.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/exact/exact_view.h"
#include "window/exercise/exercise_command_line.h"
#include "window/files/command_line.h"
#include "window/files/window_work.h"
#include "window/solution/solution_commands.h"
#include "window/solution/solution_text.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::FileDialogAnswer;
using testing_support::Texts;
using testing_support::TextsOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Shared by every Ctrl shortcut below (N, S, T, Z) and by the Ctrl+A that selects a spin box's
// text.
constexpr auto kCtrl = Qt::ControlModifier;

// The "Új feladat" dialog as a user sees it: its fields by their labels.
struct ExerciseDialogView {
    // Not owned; it is only valid while NewExercise's answer callback runs, because the dialog may
    // be gone once it closes.
    QDialog* dialog;

    // Matches the accessible name, which has no trailing colon, unlike the label texts that
    // Labels() returns. A miss records a test failure and returns null.
    QSpinBox* Spin(const char* name) const {
        for (QSpinBox* spin : dialog->findChildren<QSpinBox*>())
            if (spin->accessibleName() == QString::fromUtf8(name)) return spin;
        ADD_FAILURE() << "no field " << name;
        return nullptr;
    }
    QCheckBox* Box(const char* text) const {
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            if (box->text() == QString::fromUtf8(text)) return box;
        ADD_FAILURE() << "no box " << text;
        return nullptr;
    }
    // Skips labels with empty text; the first test expects exactly the five field labels in this
    // order, so any other label with text would break it.
    QStringList Labels() const {
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty()) labels << label->text();
        return labels;
    }
    QPushButton* Button(QDialogButtonBox::StandardButton which) const {
        // Assumes the dialog has one button box; findChild returns the first one it finds.
        return dialog->findChild<QDialogButtonBox*>()->button(which);
    }
    QString TooSmall() const {
        // The too-small note is taken to be the visible word-wrapped label. An empty result means
        // no note is shown, as when the largest entry meets the size's minimum.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->wordWrap() && label->isVisible()) return label->text();
        return {};
    }

    // Types a value into a field, as the keyboard does.
    void Set(const char* name, int value) const {
        QSpinBox* spin = Spin(name);
        spin->setFocus();
        // Selecting all first makes the typed digits replace the old value rather than join it. A
        // number beyond the range is held back by the spin box, which the 16-rows check depends
        // on.
        QTest::keyClick(spin, Qt::Key_A, kCtrl);
        QTest::keyClicks(spin, QString::number(value));
    }
    void Click(const char* box) const { QTest::keyClick(Box(box), Qt::Key_Space); }
    void Ok() const { QTest::mouseClick(Button(QDialogButtonBox::Ok), Qt::LeftButton); }
    void Cancel() const { QTest::mouseClick(Button(QDialogButtonBox::Cancel), Qt::LeftButton); }
};

class ExerciseWindow : public testing_support::PivotWindowTest {
protected:
    // Presses Ctrl+N and, once "Új feladat" is open, lets answer fill it in
    // and close it; the boxes shown meanwhile are kept in shownBoxes.
    void NewExercise(const std::function<void(const ExerciseDialogView&)>& answer) {
        // Guards against a second timeout answering again, for example while the callback's own
        // key and mouse events are processed.
        bool answered = false;
        QTimer poll;
        poll.setInterval(5);
        // Ctrl+N does not return until the modal dialog closes, so this timer is what reaches the
        // dialog from inside its event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The title check keeps the callback away from other modal boxes, such as the save
            // question, which boxes answers instead.
            if (answered || !dialog || !dialog->isVisible() || dialog->windowTitle() != QStringLiteral("Új feladat"))
                return;
            answered = true;
            answer({dialog});
            // If the callback pressed neither Ok nor Cancel, rejecting closes the dialog so the
            // key press can return and the test does not hang.
            if (dialog->isVisible()) dialog->reject();
        });
        poll.start();
        // The boxes recorded here include any shown after Ok, such as the save question in
        // OkAsksFirstAboutChangedWorkOfAFile.
        shownBoxes = boxes.TextsDuring([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, kCtrl); });
        // Fails when Ctrl+N never opened a dialog with that title.
        EXPECT_TRUE(answered);
    }

    // The exercise chosen with the dialog as it is offered, but for these
    // settings; its number is the one offered.
    bazis::ExerciseSettings Choose(int rows, int columns, int rank) {
        bazis::ExerciseSettings chosen;
        NewExercise([&](const ExerciseDialogView& view) {
            view.Set("Sorok száma", rows);
            view.Set("Oszlopok száma", columns);
            view.Set("Rang", rank);
            // Field order is rows, columns, rank, largest entry, equation system, solvable,
            // number. The two flags assume the boxes are still as the dialog offers them at first,
            // unchecked and checked.
            chosen = {rows, columns, rank, view.Spin("Legnagyobb szám")->value(), false, true,
                      view.Spin("Feladat száma")->value()};
            view.Ok();
        });
        return chosen;
    }

    QString StatusText() const {
        // The label is found by its accessible name "Feladat"; an empty text means the current
        // work is no exercise.
        for (const QLabel* label : form->StatusBar()->findChildren<QLabel*>())
            if (label->accessibleName() == QStringLiteral("Feladat")) return label->text();
        ADD_FAILURE() << "no exercise label";
        return {};
    }

    static Texts TextsOfExercise(const bazis::ExerciseSettings& settings) {
        const bazis::Tableau table = bazis::GenerateExercise(settings);
        Texts texts(table.RowCount());
        for (int r = 0; r < table.RowCount(); ++r)
            for (int c = 0; c < table.ColCount(); ++c) texts[r].push_back(table.Cell(c, r));
        return texts;
    }

    // Ctrl+S, the file dialog answered with path.
    void SaveAs(const QString& path) {
        // The answer object is kept alive across the key press so the file dialog that Ctrl+S
        // opens gets path; saving must show no message box.
        FileDialogAnswer answer(path);
        EXPECT_THAT(boxes.TextsDuring([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, kCtrl); }),
                    IsEmpty());
    }

    QStringList FromCommandLine(const QStringList& arguments) {
        // Returns the texts of the boxes shown while the arguments are handled; an empty list
        // means they were accepted.
        return boxes.TextsDuring([&] { StartFromCommandLine(*form, arguments); });
    }

    // Filled by each NewExercise call and replaced by the next one.
    QStringList shownBoxes;
};

TEST_F(ExerciseWindow, TheDialogHasItsFieldsWithTheirRangesAndTheRankFollowsTheSize) {
    const Texts start = TextsOf(Grid());
    NewExercise([](const ExerciseDialogView& view) {
        EXPECT_THAT(view.Labels(), ElementsAre("Sorok száma:", "Oszlopok száma:", "Rang:", "Legnagyobb szám:",
                                               "Feladat száma:"));
        const auto range = [&view](const char* name) {
            return std::pair{view.Spin(name)->minimum(), view.Spin(name)->maximum()};
        };
        // Both sizes run from 1 to 15, the same range the --meret error message states.
        EXPECT_EQ(range("Sorok száma"), std::pair(1, 15));
        EXPECT_EQ(range("Oszlopok száma"), std::pair(1, 15));
        EXPECT_EQ(range("Legnagyobb szám"), std::pair(1, 99));
        EXPECT_EQ(range("Feladat száma"), std::pair(1, 999999));
        // What the session offers first.
        EXPECT_EQ(view.Spin("Sorok száma")->value(), 3);
        EXPECT_EQ(view.Spin("Oszlopok száma")->value(), 4);
        EXPECT_EQ(view.Spin("Rang")->value(), 2);
        EXPECT_EQ(view.Spin("Legnagyobb szám")->value(), 9);
        // With 3 rows and 4 columns the rank can go up to min(3, 4) = 3.
        EXPECT_EQ(range("Rang"), std::pair(0, 3));
        EXPECT_FALSE(view.Box("Egyenletrendszer (az utolsó oszlop a jobb oldal)")->isChecked());
        EXPECT_FALSE(view.Box("Megoldható")->isEnabled());

        // The right-hand side is no column of the rank; without a solution
        // one row must be no combination of the others.
        view.Set("Oszlopok száma", 3);
        // At 3 × 3 the upper bound stays min(3, 3) = 3.
        EXPECT_EQ(range("Rang"), std::pair(0, 3));
        view.Click("Egyenletrendszer (az utolsó oszlop a jobb oldal)");
        EXPECT_TRUE(view.Box("Megoldható")->isEnabled());
        // Checking the equation system takes the last column out of the rank: min(3, 3 − 1) = 2.
        // The value 2 still fits and is kept.
        EXPECT_EQ(range("Rang"), std::pair(0, 2));
        EXPECT_EQ(view.Spin("Rang")->value(), 2);
        view.Set("Oszlopok száma", 8);
        view.Click("Megoldható");
        // Clicking unchecks "Megoldható". With no solution the rank must stay below the 3 rows, so
        // it is 0 to 2 even though there are 8 columns.
        EXPECT_EQ(range("Rang"), std::pair(0, 2));
        view.Set("Sorok száma", 1);
        EXPECT_EQ(range("Rang"), std::pair(0, 0));
        // With one row and no solution the bound is 1 − 1 = 0, and the value is pulled down from 2
        // to 0.
        EXPECT_EQ(view.Spin("Rang")->value(), 0);
        // Values beyond a field's range are not taken.
        view.Set("Sorok száma", 16);
        EXPECT_LE(view.Spin("Sorok száma")->value(), 15);
        view.Cancel();
    });
    EXPECT_THAT(shownBoxes, IsEmpty());
    // Cancel leaves the grid untouched and shows no box.
    EXPECT_EQ(TextsOf(Grid()), start);
}

TEST_F(ExerciseWindow, TheDialogSaysTheSmallestLargestEntryASizeAllowsAndWaitsForIt) {
    NewExercise([](const ExerciseDialogView& view) {
        EXPECT_EQ(view.TooSmall(), QString());
        view.Set("Sorok száma", 15);
        view.Set("Rang", 1);
        view.Set("Legnagyobb szám", 7);
        // 15 rows at rank 1 need a largest entry of at least 8. The --max case among the bad
        // command lines expects the same bound for 15 × 6.
        EXPECT_EQ(view.TooSmall(), QStringLiteral("Ehhez a mérethez és ranghoz a legnagyobb szám legalább 8 legyen."));
        // Ok stays disabled while the note is shown, so the dialog waits for a larger value.
        EXPECT_FALSE(view.Button(QDialogButtonBox::Ok)->isEnabled());
        view.Set("Legnagyobb szám", 8);
        EXPECT_EQ(view.TooSmall(), QString());
        EXPECT_TRUE(view.Button(QDialogButtonBox::Ok)->isEnabled());
        view.Cancel();
    });
}

TEST_F(ExerciseWindow, OkPutsTheExerciseInAsOpeningAWorkDoes) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ClickCell(1, 1);
    // One pivot step and exact values are set up first, to see what the new exercise resets and
    // what it keeps.
    ASSERT_EQ(Steps.Count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, kCtrl);
    ASSERT_TRUE(ExactValuesShown);

    const bazis::ExerciseSettings chosen = Choose(4, 5, 3);
    EXPECT_THAT(shownBoxes, IsEmpty());
    EXPECT_EQ(TextsOf(Grid()), TextsOfExercise(chosen));
    // As with opening a work, the steps are cleared, the size fields follow the exercise, pivot
    // mode is left for edit mode and the exact-values view stays on.
    EXPECT_TRUE(Steps.Empty());
    EXPECT_EQ(form->SpinEdit1->Value(), 4);
    EXPECT_EQ(form->SpinEdit2->Value(), 5);
    EXPECT_FALSE(form->SpeedButton1->Flat());
    EXPECT_EQ(Grid()->Options(), kEditModeOptions);
    EXPECT_TRUE(ExactValuesShown);
    EXPECT_EQ(StatusText(), QString::fromStdString(bazis::ExerciseName(chosen)));
}

TEST_F(ExerciseWindow, TheSessionOffersItsLastSettingsWithAFreshNumber) {
    bazis::ExerciseSettings chosen;
    NewExercise([&](const ExerciseDialogView& view) {
        view.Set("Sorok száma", 5);
        view.Set("Oszlopok száma", 6);
        view.Set("Rang", 3);
        view.Set("Legnagyobb szám", 12);
        view.Click("Egyenletrendszer (az utolsó oszlop a jobb oldal)");
        view.Click("Megoldható");
        view.Set("Feladat száma", 777);
        view.Ok();
    });
    // Both flags show in the name: the equation system is on, and clicking "Megoldható" made the
    // exercise unsolvable.
    EXPECT_EQ(StatusText(), QStringLiteral("Feladat 777: 5 × 6, rang 3, egyenletrendszer, nem megoldható"));
    EXPECT_EQ(TextsOf(Grid()), TextsOfExercise({5, 6, 3, 12, true, false, 777}));
    NewExercise([](const ExerciseDialogView& view) {
        EXPECT_EQ(view.Spin("Sorok száma")->value(), 5);
        EXPECT_EQ(view.Spin("Oszlopok száma")->value(), 6);
        EXPECT_EQ(view.Spin("Rang")->value(), 3);
        EXPECT_EQ(view.Spin("Legnagyobb szám")->value(), 12);
        EXPECT_TRUE(view.Box("Egyenletrendszer (az utolsó oszlop a jobb oldal)")->isChecked());
        EXPECT_FALSE(view.Box("Megoldható")->isChecked());
        // Drawn at random: 777 again one time in a million.
        EXPECT_NE(view.Spin("Feladat száma")->value(), 777);
        view.Cancel();
    });
}

TEST_F(ExerciseWindow, OkAsksFirstAboutChangedWorkOfAFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("munka.bazis"));
    TypeTable({{"1", "2"}});
    SaveAs(path);
    Enter(1, 1, "5");
    const Texts changed = TextsOf(Grid());

    // Answering "Mégse" to the save question cancels the exercise, so the changed grid stays and
    // no exercise is named.
    boxes.AnswerWith("Mégse");
    Choose(3, 3, 2);
    EXPECT_THAT(shownBoxes, ElementsAre("Menti a változásokat?"));
    EXPECT_EQ(TextsOf(Grid()), changed);
    EXPECT_EQ(StatusText(), QString());

    // Answering "Nem" drops the changes and puts the exercise in.
    boxes.AnswerWith("Nem");
    const bazis::ExerciseSettings chosen = Choose(3, 3, 2);
    EXPECT_THAT(shownBoxes, ElementsAre("Menti a változásokat?"));
    EXPECT_EQ(TextsOf(Grid()), TextsOfExercise(chosen));
    // The exercise is new work, which closes without a question.
    boxes.AnswerWith("Mégse");
    EXPECT_THAT(boxes.TextsDuring([this] {
        // The window is shown again after closing so that the rest of the fixture runs with it
        // open.
        EXPECT_TRUE(form->close());
        form->show();
    }),
                IsEmpty());
}

// The exercise is the work while the table it started from is the
// exercise's: steps and Ctrl+Z keep it, typing into that table ends it.
TEST_F(ExerciseWindow, TheStatusLineNamesTheExerciseWhileTheWorkIsIt) {
    EXPECT_EQ(StatusText(), QString());
    EXPECT_THAT(FromCommandLine({"--feladat", "48213", "--meret", "3x4", "--rang", "2"}), IsEmpty());
    const QString name = QStringLiteral("Feladat 48213: 3 × 4, rang 2");
    EXPECT_EQ(StatusText(), name);

    // Keeps the generated value so that typing it back restores a table equal to the exercise's.
    const std::string first = Grid()->Cells(1, 1);
    Enter(1, 1, "77");
    // Any edit of the starting table ends the exercise name, and undoing that edit by hand brings
    // the name back.
    EXPECT_EQ(StatusText(), QString());
    Enter(1, 1, first.c_str());
    EXPECT_EQ(StatusText(), name);

    SwitchPivotMode();
    ClickCell(1, 1);
    ASSERT_EQ(Steps.Count(), 1);
    EXPECT_EQ(StatusText(), name);
    SwitchPivotMode();
    Enter(2, 2, "1234");
    // Once a step exists, the typed value goes into the current table rather than the starting
    // one, so the name stays.
    EXPECT_EQ(StatusText(), name);
    boxes.AnswerWith("Igen");
    // "Igen" answers the box that Ctrl+Z raises before undoing the step.
    boxes.During([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, kCtrl); });
    ASSERT_TRUE(Steps.Empty());
    EXPECT_EQ(StatusText(), name);
    const SolutionDocument solution = WindowSolution(*form);
    // The solution's title is followed by the exercise name, both in plain text and in HTML.
    EXPECT_THAT(SolutionPlainText(solution), HasSubstr("Elemi bázistranszformáció\n" + name.toStdString() + "\n"));
    EXPECT_THAT(SolutionHtml(solution),
                HasSubstr("<h1>Elemi bázistranszformáció</h1><p>" + name.toStdString() + "</p>"));

    // Other work is no exercise.
    QTemporaryDir folder;
    const QString table = folder.filePath(QStringLiteral("tabla.tsv"));
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1\t2\n");
    file.close();
    // Opening a plain table replaces the work, so both the status label and the solution lose the
    // exercise.
    EXPECT_THAT(boxes.TextsDuring([&] { OpenFileOfCommandLine(*form, {table}); }), IsEmpty());
    EXPECT_EQ(StatusText(), QString());
    EXPECT_EQ(WindowSolution(*form).exercise, "");
}

TEST_F(ExerciseWindow, ASavedExerciseOpensAsTheExerciseItIs) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("feladat.bazis"));
    // Options are accepted both as "--name=value" and as "--name value".
    EXPECT_THAT(FromCommandLine({"--feladat=12", "--meret=4x5", "--rang=2", "--egyenletrendszer", "--megoldhato",
                                 "nem", "--max", "20"}),
                IsEmpty());
    const QString name = QStringLiteral("Feladat 12: 4 × 5, rang 2, egyenletrendszer, nem megoldható");
    ASSERT_EQ(StatusText(), name);
    SwitchPivotMode();
    ClickCell(1, 1);
    SaveAs(path);
    const bazis::Work saved = WorkOfWindow(*form);
    // The saved work keeps all seven settings, including the largest entry of 20 given with --max.
    ASSERT_EQ(saved.exercise, (bazis::ExerciseSettings{4, 5, 2, 20, true, false, 12}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_THAT(file.readAll().toStdString(), HasSubstr("\"exercise\": {\"number\": 12, \"rows\": 4"));

    // Tears the application down and builds a fresh window, so reopening cannot draw on the state
    // of the earlier session.
    application.reset();
    Form1 = nullptr;
    MainWindowTest::SetUp();
    EXPECT_EQ(StatusText(), QString());
    EXPECT_THAT(FromCommandLine({path}), IsEmpty());
    // Reopening gives back the same work with its one step and the same exercise name as before
    // the save.
    EXPECT_THAT(testing_support::WorkDifferences(WorkOfWindow(*form), saved), IsEmpty());
    EXPECT_EQ(Steps.Count(), 1);
    EXPECT_EQ(StatusText(), name);
}

TEST_F(ExerciseWindow, TheCommandLineGivesTheExerciseItNames) {
    // The capital X in "2X3" is accepted like the lowercase one.
    EXPECT_THAT(FromCommandLine({"--feladat", "5", "--meret", "2X3", "--rang", "1", "--egyenletrendszer"}), IsEmpty());
    // With no --max or --megoldhato given, the largest entry defaults to 9 and the exercise is
    // solvable.
    EXPECT_EQ(TextsOf(Grid()), TextsOfExercise({2, 3, 1, 9, true, true, 5}));
    EXPECT_EQ(StatusText(), QStringLiteral("Feladat 5: 2 × 3, rang 1, egyenletrendszer, megoldható"));
    EXPECT_EQ(form->SpinEdit1->Value(), 2);
    EXPECT_EQ(form->SpinEdit2->Value(), 3);
}

struct BadLine {
    // Command-line arguments that must be refused.
    QStringList arguments;
    // The one message box text expected for them.
    const char* box;
};

class BadCommandLine : public ExerciseWindow, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadCommandLine, ShowsItsBoxAndTheWindowStartsEmpty) {
    const Texts start = TextsOf(Grid());
    EXPECT_THAT(FromCommandLine(GetParam().arguments), ElementsAre(QString::fromUtf8(GetParam().box)));
    // A refused command line loads nothing: the grid stays as it started and no exercise is named.
    EXPECT_EQ(TextsOf(Grid()), start);
    EXPECT_EQ(StatusText(), QString());
}

// For 3 × 4 the rank bound is 3. With the equation system and no solution it drops to 3 − 1 = 2. A
// --rang with no value gets the range message, while a missing --rang gets "hiányzik".
INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLine,
    ::testing::Values(
        BadLine{{"--feladat", "0", "--meret", "3x4", "--rang", "2"},
                "Hibás parancssor: --feladat – 1 és 999999 közötti egész szám lehet."},
        BadLine{{"--feladat", "1000000", "--meret", "3x4", "--rang", "2"},
                "Hibás parancssor: --feladat – 1 és 999999 közötti egész szám lehet."},
        BadLine{{"--feladat", "öt", "--meret", "3x4", "--rang", "2"},
                "Hibás parancssor: --feladat – 1 és 999999 közötti egész szám lehet."},
        BadLine{{"--feladat", "5", "--meret", "3x16", "--rang", "2"},
                "Hibás parancssor: --meret – sorok×oszlopok lehet, mindkettő 1 és 15 között (például 3x4)."},
        BadLine{{"--feladat", "5", "--meret", "3", "--rang", "2"},
                "Hibás parancssor: --meret – sorok×oszlopok lehet, mindkettő 1 és 15 között (például 3x4)."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "4"},
                "Hibás parancssor: --rang – 0 és 3 közötti egész szám lehet."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "3", "--egyenletrendszer", "--megoldhato", "nem"},
                "Hibás parancssor: --rang – 0 és 2 közötti egész szám lehet."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang"},
                "Hibás parancssor: --rang – 0 és 3 közötti egész szám lehet."},
        BadLine{{"--feladat", "5", "--meret", "3x4"}, "Hibás parancssor: --rang – hiányzik."},
        BadLine{{"--feladat", "5", "--meret", "15x6", "--rang", "1", "--max", "7"},
                "Hibás parancssor: --max – ehhez a mérethez és ranghoz legalább 8 lehet."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "2", "--max", "100"},
                "Hibás parancssor: --max – 1 és 99 közötti egész szám lehet."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "2", "--megoldhato", "nem"},
                "Hibás parancssor: --megoldhato – csak az --egyenletrendszer mellett adható meg."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "2", "--egyenletrendszer", "--megoldhato", "talán"},
                "Hibás parancssor: --megoldhato – igen vagy nem lehet."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "2", "--egyenletrendszer=igen"},
                "Hibás parancssor: --egyenletrendszer – nincs értéke."},
        BadLine{{"--feladat", "5", "--feladat", "6", "--meret", "3x4", "--rang", "2"},
                "Hibás parancssor: --feladat – csak egyszer adható meg."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "2", "--sorok", "3"},
                "Hibás parancssor: --sorok – ismeretlen kapcsoló."},
        BadLine{{"--feladat", "5", "--meret", "3x4", "--rang", "2", "munka.bazis"},
                "Hibás parancssor: egy feladat mellett fájl nem nyitható meg (munka.bazis)."}));

}  // namespace
