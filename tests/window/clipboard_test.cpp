#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/files/same_store.h"
#include "tests/window/context_menu.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/files/window_work.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::ClickSpinDown;
using testing_support::ClickSpinUp;
using testing_support::Choose;
using testing_support::GridEntries;
using testing_support::OpenMenu;
using testing_support::Texts;
using testing_support::TextsOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char kTooLarge[] = "A beillesztett tábla nem fér el: legfeljebb 15 sor és 15 oszlop lehet!";
const char kNoText[] = "A vágólapon nincs beilleszthető szöveg!";

QString Html(const char* rows) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>") + QString::fromUtf8(rows) +
           QStringLiteral("</table></body></html>");
}

QClipboard* SystemClipboard() { return QGuiApplication::clipboard(); }

class Clipboard : public testing_support::PivotWindowTest {
protected:
    // Two basis rows, three vectors, one cell left empty.
    void TypeTwoByThree() { TypeTable({{"2", "1,5", "4"}, {"1", "", "3"}}); }

    static void SetClipboardText(const char* text) { SystemClipboard()->setText(QString::fromUtf8(text)); }

    static void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(widget, key, modifiers);
    }

    // Selects from one cell to another as a user does, with a click and a Shift-click.
    void Select(ui::TStringGrid* grid, int fromCol, int fromRow, int toCol, int toRow) {
        const auto centre = [grid](int col, int row) {
            return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
        };
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(fromCol, fromRow));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(toCol, toRow));
    }

    QStringList BoxesOfPaste() {
        return boxes.TextsDuring([&] { Press(Grid(), Qt::Key_V, Qt::ControlModifier); });
    }

    void RightClick(ui::TStringGrid* grid, int col, int row) { testing_support::RightClick(form, grid, col, row); }

    // Return commits once control is back in the event loop.
    void CommitEditor() {
        Key(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Grid()->EditorMode(); }));
    }
};

TEST_F(Clipboard, CtrlCCopiesTheSelectedRangeOrTheCurrentCellAsTextAndHtml) {
    TypeTwoByThree();
    Select(Grid(), 2, 1, 3, 2);
    Press(Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(SystemClipboard()->mimeData()->text(), QString::fromUtf8("1,5\t4\n\t3"));
    EXPECT_EQ(SystemClipboard()->mimeData()->html(), Html("<tr><td>1,5</td><td>4</td></tr><tr><td></td><td>3</td></tr>"));

    // The range the other way round, and a selection of one cell.
    Select(Grid(), 3, 2, 1, 1);
    Press(Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(SystemClipboard()->text(), QString::fromUtf8("2\t1,5\t4\n1\t\t3"));
    ClickCell(1, 2);
    Press(Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(SystemClipboard()->text(), QStringLiteral("1"));
    EXPECT_EQ(SystemClipboard()->mimeData()->html(), Html("<tr><td>1</td></tr>"));
}

TEST_F(Clipboard, TheKeyboardMenuCopiesTheWholeTableWithItsLabels) {
    TypeTwoByThree();
    ClickCell(2, 2);
    Press(Grid(), Qt::Key_Menu);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(GridEntries(menu), ElementsAre("Másolás", "Teljes tábla másolása", "Beillesztés"));
    Choose(menu, 2);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(SystemClipboard()->text(), QString::fromUtf8("\ta\tb\tc\ne1\t2\t1,5\t4\ne2\t1\t\t3"));
    EXPECT_EQ(SystemClipboard()->mimeData()->html(),
              Html("<tr><td></td><td>a</td><td>b</td><td>c</td></tr>"
                   "<tr><td>e1</td><td>2</td><td>1,5</td><td>4</td></tr>"
                   "<tr><td>e2</td><td>1</td><td></td><td>3</td></tr>"));

    // Shift+F10 opens the same menu; its first entry copies the selection.
    Press(Grid(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(OpenMenu(), nullptr);
    Choose(OpenMenu(), 1);
    EXPECT_EQ(SystemClipboard()->text(), QStringLiteral(""));
}

TEST_F(Clipboard, HistoryGridsAndThePivotModeGridCopyWithoutAStep) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    ASSERT_EQ(History().size(), 1);
    ui::TStringGrid* history = History().front();

    RightClick(history, 2, 2);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(GridEntries(menu), ElementsAre("Másolás", "Teljes tábla másolása"));
    Choose(menu, 2);
    EXPECT_EQ(SystemClipboard()->text(), QString::fromUtf8("\ta\tb\ne1\t2\t1\ne2\t4\t3"));
    EXPECT_EQ(SystemClipboard()->mimeData()->html(),
              Html("<tr><td></td><td>a</td><td>b</td></tr><tr><td>e1</td><td>2</td><td>1</td></tr>"
                   "<tr><td>e2</td><td>4</td><td>3</td></tr>"));

    Select(history, 2, 1, 2, 2);
    history->setFocus();
    Press(history, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(SystemClipboard()->text(), QString::fromUtf8("1\n3"));

    // Copying in pivot mode, by key or by the menu, performs no step; pasting is off.
    const Texts table = TextsOf(Grid());
    Grid()->setFocus();
    EXPECT_THAT(boxes.TextsDuring([&] { Press(Grid(), Qt::Key_C, Qt::ControlModifier); }), IsEmpty());
    EXPECT_EQ(SystemClipboard()->text(), QStringLiteral("1"));
    RightClick(Grid(), 2, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_THAT(GridEntries(OpenMenu()), ElementsAre("Másolás", "Teljes tábla másolása", "Beillesztés (tiltva)"));
    Press(OpenMenu(), Qt::Key_Escape);
    EXPECT_EQ(TextsOf(Grid()), table);
    EXPECT_EQ(History().size(), 1);
}

TEST_F(Clipboard, APasteThatFitsWritesTheBlockFromTheCurrentCellAsItCame) {
    TypeTable({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    ClickCell(2, 2);
    // As a spreadsheet copies it: CR LF after every row; texts are not judged here.
    SetClipboardText("x\t-0,5\r\n\t1e3\r\n");
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b", "c"},
                                      {"e1", "1", "2", "3"},
                                      {"e2", "4", "x", "-0,5"},
                                      {"e3", "7", "", "1e3"}}));
    EXPECT_EQ(form->SpinEdit1->Value(), 3);
    EXPECT_EQ(form->SpinEdit2->Value(), 3);
    EXPECT_EQ(Grid()->Col(), 2);
    EXPECT_EQ(Grid()->Row(), 2);

    // The menu's entry does the same; one line without tabs is one cell.
    SetClipboardText("42");
    ClickCell(1, 1);
    Press(Grid(), Qt::Key_Menu);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_THAT(boxes.TextsDuring([&] { Choose(OpenMenu(), 3); }), IsEmpty());
    EXPECT_EQ(Grid()->Cells(1, 1), "42");
}

TEST_F(Clipboard, APasteBeyondTheCountsGrowsThemThroughTheSpinEdits) {
    // A pivot step renames e1 to a; fewer vectors hide texts.
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    SwitchPivotMode();
    ClickSpinDown(form->SpinEdit2);
    ASSERT_EQ(TextsOf(Grid()), (Texts{{"", "a"}, {"a", "1"}, {"e2", "0"}}));

    // Three rows, the middle one a single cell; it reaches column c.
    ClickCell(1, 1);
    SetClipboardText("7\t8\n9\r10\t11\t12");
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    EXPECT_EQ(form->SpinEdit1->Value(), 3);
    EXPECT_EQ(form->SpinEdit2->Value(), 3);
    // Every row label as a count change writes it. The hidden "0,5" of (2, 1)
    // is covered; the hidden "1" of (2, 2), which the block leaves, shows again.
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b", "c"},
                                      {"e1", "7", "8", ""},
                                      {"e2", "9", "1", ""},
                                      {"e3", "10", "11", "12"}}));
}

TEST_F(Clipboard, ABlockTooLargeOrNoTextIsRefusedAndTheTableStaysAsItWas) {
    TypeTable({{"1", "2"}, {"3", "4"}});
    ClickCell(2, 2);
    const Texts table = TextsOf(Grid());
    std::string fifteenRows;
    for (int i = 0; i < 15; ++i) fifteenRows += "1\n";
    std::string fifteenCols = "1";
    for (int i = 0; i < 14; ++i) fifteenCols += "\t1";

    struct Case {
        const char* what;
        std::function<void()> fill;
        const char* box;
    };
    const Case cases[] = {
        {"15 rows from row 2", [&] { SetClipboardText(fifteenRows.c_str()); }, kTooLarge},
        {"15 columns from column 2", [&] { SetClipboardText(fifteenCols.c_str()); }, kTooLarge},
        {"empty text", [] { SetClipboardText(""); }, kNoText},
        {"an empty clipboard", [] { SystemClipboard()->clear(); }, kNoText},
        {"HTML alone", [] {
             auto* data = new QMimeData;
             data->setHtml(QStringLiteral("<table><tr><td>1</td></tr></table>"));
             SystemClipboard()->setMimeData(data);
         }, kNoText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.fill();
        EXPECT_THAT(BoxesOfPaste(), ElementsAre(QString::fromUtf8(c.box)));
        EXPECT_EQ(TextsOf(Grid()), table);
        EXPECT_EQ(form->SpinEdit1->Value(), 2);
        EXPECT_EQ(form->SpinEdit2->Value(), 2);
    }

    // One row fewer from the same cell fits: up to the 15th row.
    fifteenRows.erase(0, 2);
    SetClipboardText(fifteenRows.c_str());
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    EXPECT_EQ(form->SpinEdit1->Value(), 15);
}

// The counts grow only once every text has gone in: a text refused leaves
// the table, its labels, counts, exact values and history as they were.
TEST_F(Clipboard, ARefusedPasteLeavesEverythingAsItWas) {
    TypeTable({{"2", "1"}, {"1", "1"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    SwitchPivotMode();
    Press(Grid(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(Grid()->Cells(0, 1), "a");
    const bazis::Work before = WorkOfWindow(*form);

    SetClipboardText("1\n10000000000000000000000000000000000000000/3");
    ClickCell(1, 2);
    EXPECT_THAT(BoxesOfPaste(), ElementsAre("Floating point overflow."));
    EXPECT_THAT(testing_support::WorkDifferences(WorkOfWindow(*form), before), IsEmpty());
    EXPECT_EQ(form->SpinEdit1->Value(), 2);
    EXPECT_EQ(form->SpinEdit2->Value(), 2);

    // One that goes in grows the counts as a count change does, labels and all.
    SetClipboardText("1\n4/3");
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    EXPECT_EQ(form->SpinEdit1->Value(), 3);
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b"}, {"e1", "1", "0,5"}, {"e2", "1", "0,5"}, {"e3", "1,33333337306976", ""}}));
    EXPECT_EQ(testing_support::ExactText(Grid()->Table(), 1, 3), "exact 4/3");
}

TEST_F(Clipboard, EmptyLinesAtTheEndOfAPastedBlockAreNoRows) {
    TypeTable({{"1", "2"}});
    ClickCell(1, 1);
    SetClipboardText("7\t8\r\n\r\n\r\n");
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    // The row count did not change, so its label is not written.
    EXPECT_EQ(form->SpinEdit1->Value(), 1);
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b"}, {"", "7", "8"}}));
    // A lone empty cell, as a spreadsheet copies one, is a cell still.
    SetClipboardText("\n");
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    EXPECT_EQ(Grid()->Cells(1, 1), "");
}

TEST_F(Clipboard, PivotModeIgnoresPasteAndDelete) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    const Texts table = TextsOf(Grid());
    SetClipboardText("9\t9\t9\n9\t9\t9\n9\t9\t9");
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    Press(Grid(), Qt::Key_Delete);
    EXPECT_EQ(TextsOf(Grid()), table);
    EXPECT_EQ(form->SpinEdit2->Value(), 2);
    EXPECT_THAT(History(), IsEmpty());
}

TEST_F(Clipboard, DeleteClearsTheSelectedDataCellsOnly) {
    TypeTable({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    Select(Grid(), 3, 3, 2, 1);
    Press(Grid(), Qt::Key_Delete);
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b", "c"},
                                      {"e1", "1", "", ""},
                                      {"e2", "4", "", ""},
                                      {"e3", "7", "", ""}}));
    EXPECT_FALSE(Grid()->EditorMode());
    ClickCell(1, 3);
    Press(Grid(), Qt::Key_Delete);
    EXPECT_EQ(Grid()->Cells(1, 3), "");
    EXPECT_EQ(Grid()->Cells(1, 2), "4");
}

// A spreadsheet puts one cell on the clipboard with a line end after it.
// In an open editor one cell is typed in without it; a block closes the
// editor, dropping what was typed there, and goes in as outside an editor:
// from the selection's top-left cell.
TEST_F(Clipboard, APasteIntoAnOpenEditorTypesOneCellAndLetsABlockInAsOutsideIt) {
    TypeTable({{"1", "2"}, {"3", "4"}});
    const auto pasteInEditor = [&](const char* typed, const char* clipboard) {
        Type(typed);
        ASSERT_TRUE(Grid()->EditorMode());
        SetClipboardText(clipboard);
        EXPECT_THAT(boxes.TextsDuring([] { Press(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier); }),
                    IsEmpty());
    };

    ClickCell(1, 1);
    pasteInEditor("1", "5\r\n");
    ASSERT_TRUE(Grid()->EditorMode());
    CommitEditor();
    EXPECT_EQ(Grid()->Cells(1, 1), "15");

    // The editor opens on the current cell (2, 2), the block goes from (1, 1).
    Select(Grid(), 2, 2, 1, 1);
    pasteInEditor("9", "7\t8\t9\n");
    EXPECT_FALSE(Grid()->EditorMode());
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b", "c"}, {"e1", "7", "8", "9"}, {"e2", "3", "4", ""}}));
    EXPECT_EQ(form->SpinEdit2->Value(), 3);
    EXPECT_TRUE(Grid()->hasFocus());
}

// The editor's context menu is the grid's, by the right button on the editor
// or the Menu key in it; its paste does as Ctrl+V there, its copy copies
// what is selected in the editor.
TEST_F(Clipboard, TheMenuOfAnOpenEditorPastesAndCopiesAsItsKeysDoThere) {
    TypeTable({{"1", "2"}, {"3", "4"}});
    const auto openMenuInEditor = [&](int col, int row, const char* typed, bool byKey) {
        ClickCell(col, row);
        Type(typed);
        ASSERT_TRUE(Grid()->EditorMode());
        if (byKey) {
            Key(Qt::Key_Menu);
        } else {
            RightClick(Grid(), col, row);
        }
        ASSERT_NE(OpenMenu(), nullptr);
        EXPECT_THAT(GridEntries(OpenMenu()), ElementsAre("Másolás (tiltva)", "Teljes tábla másolása", "Beillesztés"));
    };

    // The keys pass over the disabled "Másolás".
    const auto choosePaste = [] { Choose(OpenMenu(), 2); };

    SetClipboardText("5\n");
    openMenuInEditor(1, 1, "1", false);
    EXPECT_THAT(boxes.TextsDuring(choosePaste), IsEmpty());
    ASSERT_TRUE(Grid()->EditorMode());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    RightClick(Grid(), 1, 1);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_THAT(GridEntries(OpenMenu()), ElementsAre("Másolás", "Teljes tábla másolása", "Beillesztés"));
    Choose(OpenMenu(), 1);
    EXPECT_EQ(SystemClipboard()->text(), QStringLiteral("15"));
    CommitEditor();
    EXPECT_EQ(Grid()->Cells(1, 1), "15");

    SetClipboardText("7\t8\n");
    openMenuInEditor(1, 2, "9", true);
    EXPECT_THAT(boxes.TextsDuring(choosePaste), IsEmpty());
    EXPECT_FALSE(Grid()->EditorMode());
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b"}, {"e1", "15", "2"}, {"e2", "7", "8"}}));
    EXPECT_EQ(QApplication::focusWidget(), Grid());
}

// As in every spreadsheet, a paste writes from the selection's top-left cell,
// whichever end the selection was made from.
TEST_F(Clipboard, APasteWritesFromTheTopLeftCellOfTheSelection) {
    TypeTable({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    SetClipboardText("x\ty");
    Select(Grid(), 3, 3, 2, 2);
    EXPECT_THAT(BoxesOfPaste(), IsEmpty());
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b", "c"},
                                      {"e1", "1", "2", "3"},
                                      {"e2", "4", "x", "y"},
                                      {"e3", "7", "8", "9"}}));
    EXPECT_EQ(form->SpinEdit2->Value(), 3);

    SetClipboardText("z");
    Select(Grid(), 2, 3, 1, 1);
    RightClick(Grid(), 2, 2);
    ASSERT_NE(OpenMenu(), nullptr);
    EXPECT_THAT(boxes.TextsDuring([] { Choose(OpenMenu(), 3); }), IsEmpty());
    EXPECT_EQ(Grid()->Cells(1, 1), "z");
    EXPECT_EQ(Grid()->Cells(2, 3), "8");
}

TEST_F(Clipboard, TheKeypadsDeleteClearsTheSelectionAsDeleteDoes) {
    TypeTable({{"1", "2"}, {"3", "4"}});
    Select(Grid(), 2, 2, 2, 1);
    Press(Grid(), Qt::Key_Delete, Qt::KeypadModifier);
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b"}, {"e1", "1", ""}, {"e2", "3", ""}}));
    EXPECT_FALSE(Grid()->EditorMode());
}

}  // namespace
