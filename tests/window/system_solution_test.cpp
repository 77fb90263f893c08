// "Egyenletrendszer megoldása": Ctrl+L and the context menus read the main
// table as a linear system and say in a box whether and how it is solved.
#include <QAction>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/window/context_menu.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/history/step_history.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::ClosedBox;
using testing_support::Entries;
using testing_support::OpenMenu;
using testing_support::Texts;
using testing_support::TextsOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A pivot's column and row, in the grid's numbering that BoxesOfClick takes.
struct Cell {
    int col;
    int row;
};

// One Ctrl+L case: name gives the test's suffix, typed the rows of the table, pivots the cells
// clicked in order, and icon and text describe the one box expected.
struct SystemBoxCase {
    const char* name;
    std::vector<std::vector<const char*>> typed;
    std::vector<Cell> pivots;
    QMessageBox::Icon icon;
    const char* text;
};

class SystemSolution : public testing_support::PivotWindowTest,
                       public ::testing::WithParamInterface<SystemBoxCase> {
protected:
    // The key goes to whichever widget has the focus, as a user's key would, and every box closed
    // meanwhile is returned.
    std::vector<ClosedBox> BoxesOfCtrlL() {
        return boxes.During([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier); });
    }
};

TEST_P(SystemSolution, CtrlLShowsTheBoxAndChangesNothing) {
    const SystemBoxCase& c = GetParam();
    TypeTable(c.typed);
    // Pivot mode is entered only when there is a pivot to click, so ValuesNotExact stays in the
    // typing mode.
    if (!c.pivots.empty()) SwitchPivotMode();
    for (const Cell pivot : c.pivots) ASSERT_THAT(BoxesOfClick(pivot.col, pivot.row), IsEmpty());
    // Snapshot of the table, compared after Ctrl+L to prove it changed nothing.
    const Texts table = TextsOf(Grid());

    const std::vector<ClosedBox> shown = BoxesOfCtrlL();
    ASSERT_THAT(shown, SizeIs(1));
    EXPECT_EQ(shown[0].title, QStringLiteral("Egyenletrendszer"));
    EXPECT_EQ(shown[0].icon, c.icon);
    EXPECT_EQ(shown[0].text, QString::fromUtf8(c.text));
    EXPECT_THAT(shown[0].buttons, ElementsAre("OK"));
    EXPECT_EQ(TextsOf(Grid()), table);
    // Only the pivots made steps; Ctrl+L adds none.
    EXPECT_EQ(Steps.Count(), static_cast<int>(c.pivots.size()));
}

// OneSolution traced: 4a + 4b = 3 and 4a − 4b = 7 add to 8a = 10, so a = 5/4 and b = (3 − 5)/4 =
// −1/2. NoSolution: the first two rows give a = b = 1/2, so the third reads 2 = 4,5, left as 0 =
// 5/2.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SystemSolution,
    ::testing::Values(
        SystemBoxCase{"OneSolution",
                      {{"4", "4", "3"}, {"4", "-4", "7"}},
                      {{1, 1}, {2, 2}},
                      QMessageBox::Information,
                      "Az egyenletrendszernek egy megoldása van:\na = 5/4\nb = -1/2"},
        SystemBoxCase{"InfinitelyMany",
                      {{"1", "2", "3", "4"}, {"2", "4", "7", "9"}},
                      {{1, 1}, {3, 2}},
                      QMessageBox::Information,
                      "Az egyenletrendszernek végtelen sok megoldása van, szabad ismeretlen: b.\n"
                      "a = 1 \u2212 2\u00b7b\nb tetszőleges\nc = 1"},
        SystemBoxCase{"NoSolution",
                      {{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "2", "4,5"}},
                      {{1, 1}, {2, 2}},
                      QMessageBox::Information,
                      "Az egyenletrendszer nem oldható meg: az e3 sorban 0 = 5/2."},
        SystemBoxCase{"NotFinished",
                      {{"3", "3", "5"}, {"2", "6", "5"}, {"15", "27", "31"}},
                      {{1, 1}},
                      QMessageBox::Warning,
                      "A bázistranszformáció még nem ért véget: a(z) b oszlop e2 sorában még választható főelem."},
        // The analysis' own two lines.
        SystemBoxCase{"ResultVectorInBasis",
                      {{"2", "1"}, {"4", "3"}},
                      {{2, 1}},
                      QMessageBox::Warning,
                      "Az utolsó oszlop az eredményvektort tartalmazza, és bázisban van!\n"
                      "Az elemzést nem lehet elvégezni!"},
        SystemBoxCase{"ValuesNotExact",
                      {{"1", "2"}, {"x", "1"}},
                      {},
                      QMessageBox::Warning,
                      "Pontos értékek nélkül a megoldás nem olvasható ki."}),
    [](const auto& info) { return std::string(info.param.name); });

class SystemCommand : public testing_support::PivotWindowTest {};

// The rank-2 example: after its two steps e3 reads 0 = 0, though its c cell
// shows a rounding remainder.
TEST_F(SystemCommand, EveryGridOffersItAndItReadsTheMainTable) {
    // Traced: a + b = 5/3 from e1, then 2a + 6b = 5 gives 4b = 5/3, b = 5/12 and a = 5/4; e3 then
    // checks out, 15·5/4 + 27·5/12 = 30.
    TypeTable({{"3", "3", "5"}, {"2", "6", "5"}, {"15", "27", "30"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    ASSERT_THAT(BoxesOfClick(2, 2), IsEmpty());
    // The same answer from the main grid and from the newest history grid shows the command always
    // reads the main table.
    for (ui::TStringGrid* grid : {Grid(), Steps.Newest().grid}) {
        testing_support::RightClick(form, grid, 1, 1);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> actions = menu->actions();
        const auto entry = Entries(menu).indexOf(QString::fromUtf8("Egyenletrendszer megoldása"));
        // The entry must come after the menu's first empty entry, its separator; indexOf gives −1
        // for a missing entry, which fails here.
        ASSERT_GT(entry, Entries(menu).indexOf(QString()));
        EXPECT_EQ(actions[entry]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        // Return on the active entry triggers it as the keyboard would.
        menu->setActiveAction(actions[entry]);
        EXPECT_THAT(boxes.TextsDuring([menu] { QTest::keyClick(menu, Qt::Key_Return); }),
                    ElementsAre(QString::fromUtf8("Az egyenletrendszernek egy megoldása van:\na = 5/4\nb = 5/12")));
    }
    EXPECT_EQ(Steps.Count(), 2);
}

// What is being typed into the last cell counts, and stays in the cell.
TEST_F(SystemCommand, CtrlLInACellEditorKeepsTheTypedTextFirst) {
    // e1 reads 2a = 1 until the 6 is typed over the 1 in its last cell.
    TypeTable({{"2", "1"}, {"0", "0"}});
    ClickCell(2, 1);
    Type("6");
    ASSERT_TRUE(Grid()->EditorMode());
    // The key comes from the cell editor, so the typed text is taken before the table is read; a
    // is still pivotable in e1.
    EXPECT_THAT(boxes.TextsDuring([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier); }),
                ElementsAre(QString::fromUtf8(
                    "A bázistranszformáció még nem ért véget: a(z) a oszlop e1 sorában még választható főelem.")));
    // The typed 6 stays in the cell after the box.
    EXPECT_EQ(Grid()->Cells(2, 1), "6");
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    // a = 6/2 = 3 shows the typed 6 was kept; e2 reads 0 = 0, so the solution is unique.
    EXPECT_THAT(boxes.TextsDuring([this] { QTest::keyClick(Grid(), Qt::Key_L, Qt::ControlModifier); }),
                ElementsAre(QString::fromUtf8("Az egyenletrendszernek egy megoldása van:\na = 3")));
}

}  // namespace
