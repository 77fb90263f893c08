/*
 * Tests the "Legutóbbi fájlok" menu of the main window: files opened or saved enter a list kept in
 * the settings, newest first, and choosing an entry opens its file. The fixture points the
 * settings to a temporary folder once for the suite and empties the list before each test, so
 * every test starts from an empty list. Files go to a per-test temporary folder whose path also
 * appears in each menu entry. Tests read or choose entries through the menu with Alt+F, or call
 * RememberRecentFile and RecentFiles directly.
 */
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "tests/window/file_dialog_answer.h"
#include "tests/window/menu_bar_use.h"
#include "tests/window/pivot_window_fixture.h"
#include "tests/window/settings_folder.h"
#include "window/files/command_line.h"
#include "window/recent/recent_files.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::ChooseInOpenMenu;
using testing_support::CloseMenus;
using testing_support::Entries;
using testing_support::OpenMenu;
using testing_support::OpenWithAlt;
using testing_support::TextsOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class RecentFiles : public testing_support::PivotWindowTest {
protected:
    // Runs once for the suite; the static folder lives until the program ends, so the settings
    // file stays in it for every test.
    static void SetUpTestSuite() {
        static QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        testing_support::KeepSettingsIn(config.path());
        configFolder = config.path();
    }

    void SetUp() override {
        PivotWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Each test starts with an empty list, whatever earlier tests left in the shared settings.
        ForgetRecentFiles();
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    void WriteTable(const char* name, const QByteArray& text) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The entries of "Legutóbbi fájlok", as its menu shows them now.
    QStringList RecentEntries() {
        OpenWithAlt(form, Qt::Key_F);
        ChooseInOpenMenu(form, QStringLiteral("Legutóbbi fájlok"));
        // Reads the submenu's entries, then closes the menus so the next use starts from a closed
        // menu bar.
        QStringList entries = Entries(OpenMenu());
        CloseMenus(form);
        return entries;
    }

    // Chooses the recent file of entry number n (from 1), named name.
    QStringList BoxesOfChoosing(int n, const char* name) {
        return boxes.TextsDuring([&] {
            OpenWithAlt(form, Qt::Key_F);
            ChooseInOpenMenu(form, QStringLiteral("Legutóbbi fájlok"));
            ChooseInOpenMenu(form, Entry(n, name));
        });
    }

    // The entry gives its number with an accelerator, then the file name and its folder, as in "&1
    // tabla.tsv – " followed by the folder path.
    QString Entry(int number, const char* name) const {
        return QStringLiteral("&%1 %2 – %3").arg(number).arg(QString::fromUtf8(name), folder.path());
    }

    // Inline static so the path set in SetUpTestSuite is seen by every test of the suite.
    static inline QString configFolder;
    QTemporaryDir folder;
};

TEST_F(RecentFiles, OpenedAndSavedFilesComeNewestFirstAtMostEight) {
    // An empty list shows only the clear entry, which Entries lists as "Lista törlése (tiltva)".
    EXPECT_THAT(RecentEntries(), ElementsAre("Lista törlése (tiltva)"));
    WriteTable("tabla.tsv", "1\t2\n3\t4\n");
    ASSERT_THAT(boxes.TextsDuring([&] { OpenFileOfCommandLine(*form, {Path("tabla.tsv")}); }), IsEmpty());
    {
        testing_support::FileDialogAnswer answer(Path("munka.bazis"));
        // The save goes through the dialog answer, so the saved file enters the list too.
        ASSERT_THAT(boxes.TextsDuring([&] { QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier); }), IsEmpty());
    }
    // The saved file comes before the one opened earlier, and an empty entry separates the files
    // from the clear entry.
    EXPECT_THAT(RecentEntries(), ElementsAre(Entry(1, "munka.bazis"), Entry(2, "tabla.tsv"), "", "Lista törlése"));
    // Kept in the user's configuration folder.
    EXPECT_EQ(QSettings().fileName(), configFolder + QStringLiteral("/bazis/bazis.conf"));
    EXPECT_TRUE(QFileInfo::exists(QSettings().fileName()));

    // Opened again, a file comes first once; the ninth newer file pushes the
    // oldest out.
    ASSERT_THAT(boxes.TextsDuring([&] { OpenFileOfCommandLine(*form, {Path("tabla.tsv")}); }), IsEmpty());
    QStringList expected;
    for (int n = 1; n <= 8; ++n) {
        // Eight newer files push both earlier ones out; the list holds exactly these eight, newest
        // first.
        RememberRecentFile(Path("f%1.bazis").arg(n));
        expected.prepend(Path("f%1.bazis").arg(n));
    }
    // The global function is named with :: because the fixture class of the same name hides it.
    EXPECT_THAT(::RecentFiles(), ElementsAreArray(expected));
    RememberRecentFile(Path("f3.bazis"));
    // Remembered again, f3 moves to the front and appears only once, so the list stays at eight.
    expected.move(expected.indexOf(Path("f3.bazis")), 0);
    EXPECT_THAT(::RecentFiles(), ElementsAreArray(expected));
}

TEST_F(RecentFiles, AnEntryOpensItsFileAsCtrlODoes) {
    WriteTable("tabla.tsv", "1\t2\n3\t4\n");
    RememberRecentFile(Path("tabla.tsv"));
    EXPECT_THAT(BoxesOfChoosing(1, "tabla.tsv"), IsEmpty());
    EXPECT_EQ(TextsOf(Grid()), (testing_support::Texts{{"", "a", "b"}, {"e1", "1", "2"}, {"e2", "3", "4"}}));
}

TEST_F(RecentFiles, AFileNoLongerThereGivesTheOpenBoxAndLeavesTheList) {
    WriteTable("marad.tsv", "5\n");
    RememberRecentFile(Path("marad.tsv"));
    RememberRecentFile(Path("eltunt.bazis"));
    // Typed so the test can see that the failed open leaves the table as it was.
    Enter(1, 1, "7");
    EXPECT_THAT(RecentEntries(), ElementsAre(Entry(1, "eltunt.bazis"), Entry(2, "marad.tsv"), "", "Lista törlése"));

    EXPECT_THAT(BoxesOfChoosing(1, "eltunt.bazis"),
                ElementsAre(QStringLiteral("A fájl nem nyitható meg: %1\nNincs ilyen fájl.").arg(Path("eltunt.bazis"))));
    EXPECT_EQ(Grid()->Cells(1, 1), "7");
    // The missing file is dropped from the list while the other one stays.
    EXPECT_THAT(::RecentFiles(), ElementsAre(Path("marad.tsv")));
}

TEST_F(RecentFiles, ClearingTheListEmptiesIt) {
    RememberRecentFile(Path("egy.bazis"));
    RememberRecentFile(Path("ketto.bazis"));
    OpenWithAlt(form, Qt::Key_F);
    ChooseInOpenMenu(form, QStringLiteral("Legutóbbi fájlok"));
    // Choosing the clear entry empties the stored list, and the entry is shown as "(tiltva)"
    // again.
    ChooseInOpenMenu(form, QStringLiteral("Lista törlése"));
    EXPECT_THAT(::RecentFiles(), IsEmpty());
    EXPECT_THAT(RecentEntries(), ElementsAre("Lista törlése (tiltva)"));
}

}  // namespace
