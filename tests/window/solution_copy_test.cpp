// "Megoldás másolása": the worked solution on the clipboard as plain text and
// as HTML, chosen from a grid's context menu.
#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMimeData>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/window/context_menu.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/solution/solution_document.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::Entries;
using testing_support::OpenMenu;
using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads the clipboard's current data on each call, so after a copy it shows what that copy put
// there.
const QMimeData* Clipboard() { return QGuiApplication::clipboard()->mimeData(); }

// Adds to the pivot window fixture a way to copy the solution from a grid's context menu.
class SolutionCopy : public testing_support::PivotWindowTest {
protected:
    // Copies the solution with the entry of grid's context menu, and returns
    // its plain text with the date line (checked to be today's) left out.
    QString CopyFrom(ui::TStringGrid* grid) {
        // The date is taken both before and after the copy, so a copy made just as the day turns
        // still matches one of the two.
        const QString before = QString::fromStdString(SolutionDate(QDate::currentDate()));
        testing_support::RightClick(form, grid, 1, 1);
        QMenu* menu = OpenMenu();
        // Returns a text that no expected solution equals, so the comparison fails instead of
        // using a null menu.
        if (!menu) return QStringLiteral("no menu");
        testing_support::Choose(menu, QStringLiteral("Megoldás másolása"));
        const QString after = QString::fromStdString(SolutionDate(QDate::currentDate()));
        // Index 1 is the date line, between the title and the blank line; value() gives an empty
        // string when the text has fewer lines, so a short text fails the match instead of reading
        // out of range.
        QStringList lines = Clipboard()->text().split(u'\n');
        EXPECT_THAT(lines.value(1), AnyOf(before, after));
        lines.removeAt(1);
        // A trailing newline leaves an empty last element after the split, and joining puts it
        // back, so the copied text keeps its ending newline.
        return lines.join(u'\n');
    }
};

// Checks both the working grid and the grid of the newest step, each with one step taken.
TEST_F(SolutionCopy, EveryGridOffersThePrintTheExportAndTheCopyAfterItsOwnEntries) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    for (ui::TStringGrid* grid : {Grid(), Steps.Newest().grid}) {
        testing_support::RightClick(form, grid, 1, 1);
        ASSERT_NE(OpenMenu(), nullptr);
        const QList<QAction*> actions = OpenMenu()->actions();
        const QStringList entries = Entries(OpenMenu());
        // Among the window's commands, after the grid's own entries.
        const auto print = entries.indexOf(QStringLiteral("Nyomtatás…"));
        // The print entry must come after the first entry with empty text, and that entry must not
        // be first, so at least one of the grid's own entries precedes the window's commands.
        ASSERT_GT(print, entries.indexOf(QString()));
        ASSERT_GT(entries.indexOf(QString()), 0);
        EXPECT_THAT(entries.mid(print, 3), ElementsAre("Nyomtatás…", "Exportálás…", "Megoldás másolása"));
        // Actions and entries are read with the same index, so print + 1 is the export entry's
        // action.
        EXPECT_EQ(actions[print]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        EXPECT_EQ(actions[print + 1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        // Escape closes the menu, so the next grid's right-click opens a fresh one.
        QTest::keyClick(OpenMenu(), Qt::Key_Escape);
    }
}

// Pivot on b, e1 (value 1): row e1 stays 2, 1, and row e2 becomes [4, 3] − 3·[2, 1] = [−2, 0]; b
// replaces e1 as the row label.
TEST_F(SolutionCopy, GivesEachTableUnderItsHeadingWithItsPivotAndTheAnalysisLast) {
    // The pivot takes the last column into the basis, so the analysis warns.
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    // Cell (2, 1) is column b, row e1, the pivot named in the copied text.
    ASSERT_THAT(BoxesOfClick(2, 1), IsEmpty());

    EXPECT_EQ(CopyFrom(Steps.Newest().grid),
              QString::fromUtf8("Elemi bázistranszformáció\n"
                                "\n"
                                "Kiinduló tábla\n"
                                "\ta\tb\n"
                                "e1\t2\t1\n"
                                "e2\t4\t3\n"
                                "Főelem: b oszlop, e1 sor\n"
                                "\n"
                                "1. lépés után\n"
                                "\ta\tb\n"
                                "b\t2\t1\n"
                                "e2\t-2\t0\n"
                                "\n"
                                "Elemzés\n"
                                "Az utolsó oszlop az eredményvektort tartalmazza, és bázisban van!\n"
                                "Az elemzést nem lehet elvégezni!\n"));
    // The HTML holds the same date line, escaped, between fixed parts; the pivot cell appears in
    // bold inside a thick border.
    const QString date = QString::fromStdString(SolutionDate(QDate::currentDate())).toHtmlEscaped();
    EXPECT_EQ(Clipboard()->html(),
              QString::fromUtf8("<html><head><meta charset=\"utf-8\"><title>Elemi bázistranszformáció</title>"
                                "</head><body><h1>Elemi bázistranszformáció</h1><p>") +
                  date +
                  QString::fromUtf8("</p><h2>Kiinduló tábla</h2>"
                                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                    "<tr><th></th><th>a</th><th>b</th></tr>"
                                    "<tr><th>e1</th><td>2</td><td style=\"border: 2px solid black\"><b>1</b></td></tr>"
                                    "<tr><th>e2</th><td>4</td><td>3</td></tr></table>"
                                    "<p>Főelem: b oszlop, e1 sor</p>"
                                    "<h2>1. lépés után</h2>"
                                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                    "<tr><th></th><th>a</th><th>b</th></tr>"
                                    "<tr><th>b</th><td>2</td><td>1</td></tr>"
                                    "<tr><th>e2</th><td>-2</td><td>0</td></tr></table>"
                                    "<h2>Elemzés</h2><p style=\"white-space: pre-wrap\">"
                                    "Az utolsó oszlop az eredményvektort tartalmazza, és bázisban van!<br>"
                                    "Az elemzést nem lehet elvégezni!</p></body></html>"));
}

// No step is taken, so only the starting table appears and the analysis reports rank 0.
TEST_F(SolutionCopy, WithoutAStepTheCurrentTableIsTheStartingTable) {
    TypeTable({{"2", "1"}, {"<4>", "3"}});
    EXPECT_EQ(CopyFrom(Grid()), QString::fromUtf8("Elemi bázistranszformáció\n"
                                                  "\n"
                                                  "Kiinduló tábla\n"
                                                  "\ta\tb\n"
                                                  "e1\t2\t1\n"
                                                  "e2\t<4>\t3\n"
                                                  "\n"
                                                  "Elemzés\n"
                                                  "A bázisba vitt vektor(ok):  (Lin. független(ek))\n"
                                                  "Nem generátor rendszer\n"
                                                  "A rendszer rangja: 0\n"
                                                  "Pontos értékek nélkül a megoldás nem olvasható ki.\n"));
    // The cell text "<4>" stays literal in the plain text and is escaped in the HTML.
    EXPECT_TRUE(Clipboard()->html().contains(QStringLiteral("<td>&lt;4&gt;</td>")));
}

// Pivot (1, 1) turns rows [1,2,3,4], [2,4,7,9] into [1,2,3,4], [0,0,1,1]; pivot (3, 2) then gives
// e1 = [1,2,3,4] − 3·[0,0,1,1] = [1,2,0,1], so a = 1 − 2b and c = 1, with b free.
TEST_F(SolutionCopy, TheAnalysisEndsWithWhatTheSystemsBoxSays) {
    TypeTable({{"1", "2", "3", "4"}, {"2", "4", "7", "9"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    ASSERT_THAT(BoxesOfClick(3, 2), IsEmpty());
    const QString text = CopyFrom(Grid());
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("\n"
                                                "Elemzés\n"
                                                "A bázisba vitt vektor(ok): a c  (Lin. független(ek))\n"
                                                "Generátor rendszer\n"
                                                "A rendszer rangja: 2\n"
                                                "Az egyenletrendszernek végtelen sok megoldása van, szabad ismeretlen: b.\n"
                                                "a = 1 \u2212 2\u00b7b\n"
                                                "b tetszőleges\n"
                                                "c = 1\n")))
        << text.toStdString();
    EXPECT_TRUE(Clipboard()->html().endsWith(
        QString::fromUtf8("<h2>Elemzés</h2><p style=\"white-space: pre-wrap\">"
                          "A bázisba vitt vektor(ok): a c  (Lin. független(ek))<br>Generátor rendszer<br>"
                          "A rendszer rangja: 2<br>"
                          "Az egyenletrendszernek végtelen sok megoldása van, szabad ismeretlen: b.<br>"
                          "a = 1 \u2212 2\u00b7b<br>b tetszőleges<br>c = 1</p></body></html>")))
        << Clipboard()->html().toStdString();
}

// The step fails with an overflow box, so the starting table carries its pivot and a failure line,
// and no table follows it.
TEST_F(SolutionCopy, AFailedLastStepIsSaidUnderItsTableWhichComesOnceUntilItIsChanged) {
    TypeTable({{"1E-30", "1E30"}, {"1", "1"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), ElementsAre("Floating point overflow."));
    const QString start = QString::fromUtf8("Elemi bázistranszformáció\n"
                                            "\n"
                                            "Kiinduló tábla\n"
                                            "\ta\tb\n"
                                            "e1\t1E-30\t1E30\n"
                                            "e2\t1\t1\n"
                                            "Főelem: a oszlop, e1 sor\n"
                                            "A transzformáció nem sikerült.\n");
    // The analysis still offers a pivot at column a, row e1, since the failed step left the basis
    // unchanged.
    const QString analysis = QString::fromUtf8("\n"
                                               "Elemzés\n"
                                               "A bázisba vitt vektor(ok):  (Lin. független(ek))\n"
                                               "Nem generátor rendszer\n"
                                               "A rendszer rangja: 0\n"
                                               "A bázistranszformáció még nem ért véget: a(z) a oszlop e1 sorában "
                                               "még választható főelem.\n");
    EXPECT_EQ(CopyFrom(Grid()), start + analysis);

    // Back in edit mode, a changed cell makes the current table differ from the starting one, so
    // it is listed after it, while the failure note stays under the starting table.
    SwitchPivotMode();
    Enter(2, 1, "5");
    EXPECT_EQ(CopyFrom(Grid()), start + QString::fromUtf8("\n"
                                                          "1. lépés után\n"
                                                          "\ta\tb\n"
                                                          "e1\t1E-30\t5\n"
                                                          "e2\t1\t1\n") +
                                    analysis);
}

}  // namespace
