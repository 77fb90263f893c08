// Practice mode: the student fills in the table a pivot step leaves, and the
// program checks every committed cell, helps with one and fills the rest.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolTip>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/practice_figures.h"
#include "files/work_file.h"
#include "tests/files/same_store.h"
#include "tests/platform/controls/spin_arrow.h"
#include "tests/window/context_menu.h"
#include "tests/window/file_dialog_answer.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/files/command_line.h"
#include "window/files/window_work.h"
#include "window/exact/value_views.h"
#include "window/history/step_history.h"
#include "window/solution/solution_commands.h"
#include "window/solution/solution_text.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace bazis {
// Prints the four figures in the order cells, first right, helps, shown, which is the order the
// tests give them in braces, so a failed Optional match reads like the expected value.
inline void PrintTo(const PracticeFigures& f, std::ostream* out) {
    *out << '{' << f.cells << ", " << f.firstRight << ", " << f.helps << ", " << f.shown << '}';
}
}  // namespace bazis

namespace {

using testing_support::ShownTexts;
using testing_support::Texts;
using testing_support::TextsOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

constexpr auto kCtrl = Qt::ControlModifier;

class Practice : public testing_support::PivotWindowTest {
protected:
    // Sends the key to whichever widget has focus, so while a cell is being edited the key reaches
    // its editor rather than the grid.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The completion of a table comes once the commit that completed it has
    // been handled.
    static void WaitFor(const std::function<bool()>& done) {
        // Polls every 10 ms and stops after about two seconds without failing; a condition still
        // false then shows up in the assertions that follow.
        for (int waited = 0; !done() && waited < 2000; waited += 10) QTest::qWait(10);
    }

    // Looks the action up by its exact visible text among the window's actions, and returns
    // nullptr when no action has that text.
    QAction* Command(const char* text) const {
        for (QAction* action : form->actions())
            if (action->text() == QString::fromUtf8(text)) return action;
        return nullptr;
    }

    // Chooses a window command from the main grid's context menu.
    void ChooseFromMenu(const char* text) {
        // The right click lands on cell (1,1); in the help test the help then concerns the cell
        // made current by the click before it.
        testing_support::RightClick(form, Grid(), 1, 1);
        QMenu* menu = testing_support::OpenMenu();
        ASSERT_NE(menu, nullptr);
        testing_support::Choose(menu, QString::fromUtf8(text));
    }

    // The practice's label; the exercise's beside it has a name of its own.
    QLabel* StatusLabel() const {
        // Takes the first status bar label whose accessible name is empty, and returns nullptr
        // when every label has a name.
        for (QLabel* label : form->StatusBar()->findChildren<QLabel*>())
            if (label->accessibleName().isEmpty()) return label;
        return nullptr;
    }
    std::string Status() const { return StatusLabel()->text().toStdString(); }

    // Grid coordinates count the label row and column, so both are lowered by one: grid cell (1,1)
    // is the accessible table's cell (0,0).
    QAccessibleInterface* CellInterface(int col, int row) const {
        return QAccessible::queryAccessibleInterface(Grid())->tableInterface()->cellAt(row - 1, col - 1);
    }
    std::string Description(int col, int row) const {
        // Holds the verdict on a committed cell, "Jó." or "Nem jó.", and is empty for a cell
        // nothing was committed to and once the table is complete.
        return CellInterface(col, row)->text(QAccessible::Description).toStdString();
    }

    // True only when all six controls are enabled; ControlsDisabled is not its negation, since a
    // mix of enabled and disabled controls makes both false.
    bool ControlsWork() const {
        const bool spins = form->SpinEdit1->isEnabled() && form->SpinEdit2->isEnabled();
        const bool buttons = form->SpeedButton1->isEnabled() && form->Button1->isEnabled();
        return spins && buttons && form->CheckBox1->isEnabled() && form->Button2->isEnabled();
    }
    bool ControlsDisabled() const {
        const bool spins = !form->SpinEdit1->isEnabled() && !form->SpinEdit2->isEnabled();
        const bool buttons = !form->SpeedButton1->isEnabled() && !form->Button1->isEnabled();
        return spins && buttons && !form->CheckBox1->isEnabled() && !form->Button2->isEnabled();
    }

    // The 2 × 2 example in pivot mode with "Gyakorlás" on, and its step at
    // (a, e1) asked for: 2 1 / 4 3 leaves a 1 1/2 / e2 0 1.
    void BeginTheExample() {
        TypeTable({{"2", "1"}, {"4", "3"}});
        SwitchPivotMode();
        Press(Qt::Key_G, kCtrl);
        ASSERT_TRUE(Command("Gyakorlás")->isChecked());
        ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    }

    // The history grid of the example's step keeps the table as it was before the step, labels
    // included.
    const Texts kExampleBefore{{"", "a", "b"}, {"e1", "2", "1"}, {"e2", "4", "3"}};
    // The completed table as the program writes it, with the decimal comma the fixture sets, so
    // 1/2 appears as "0,5".
    const Texts kExampleAfter{{"", "a", "b"}, {"a", "1", "0,5"}, {"e2", "0", "1"}};
};

TEST_F(Practice, TheStudentFillsInTheTableAndTheStepCompletesWhenEveryCellIsRight) {
    BeginTheExample();
    // The history grid as in any step; the table to fill with its labels and
    // pivot column.
    ASSERT_EQ(Steps.Count(), 1);
    EXPECT_EQ(TextsOf(Steps.Newest().grid), kExampleBefore);
    // The pivot (a, e1) stays marked in the history grid, as after any step.
    EXPECT_EQ(Steps.Newest().grid->MarkedCell(), (ui::GridCell{1, 1}));
    // Only the pivot column is filled at once, 1 above 0; both cells of column b are left to the
    // student, hence "2 cella" in the status.
    EXPECT_EQ(ShownTexts(Grid()), (Texts{{"", "a", "b"}, {"a", "1", ""}, {"e2", "0", ""}}));
    EXPECT_EQ(Status(), "Gyakorlás: 2 cella van még hátra.");
    // No verdict yet on a cell nothing was committed to.
    EXPECT_EQ(Description(2, 1), "");

    Enter(2, 1, "1/2");
    // While filling, a text stays as typed; "1/2" is not rewritten.
    EXPECT_EQ(Grid()->ShownText(2, 1), "1/2");
    EXPECT_EQ(Description(2, 1), "Jó.");
    EXPECT_EQ(Status(), "Gyakorlás: 1 cella van még hátra.");
    Enter(2, 2, "2");
    // (b, e2) should be 3 − 4 · 1/2 = 1, so "2" is judged wrong and the count of cells left does
    // not drop.
    EXPECT_EQ(Description(2, 2), "Nem jó.");
    EXPECT_EQ(Status(), "Gyakorlás: 1 cella van még hátra.");
    // No click took a step meanwhile.
    EXPECT_EQ(Steps.Count(), 1);

    Enter(2, 2, "1");
    // Completion is handled after the commit, so the test waits until the grid shows the program's
    // text "0,5" for (b, a) or has no view.
    WaitFor([this] { return !Grid()->View() || Grid()->ShownText(2, 1) == "0,5"; });
    EXPECT_EQ(TextsOf(Grid()), kExampleAfter);
    EXPECT_EQ(ShownTexts(Grid()), kExampleAfter);
    // "1/2" was right at the first try and "2" was not, so 1 of 2 cells was right first.
    EXPECT_EQ(Status(), "Gyakorlás: kész. 2 cellából 1 elsőre jó, 0 segítség, 0 megmutatva.");
    EXPECT_EQ(Description(2, 2), "");
    ASSERT_EQ(Steps.Count(), 1);
    // Completing makes the existing step a transformed one carrying its figures; no step is added
    // to the history.
    EXPECT_TRUE(Steps.Newest().transformed);
    EXPECT_THAT(Steps.Newest().practice, Optional(bazis::PracticeFigures{2, 1, 0, 0}));
    // The main grid now holds the newest step's result, back in pivot mode with the controls
    // enabled.
    EXPECT_TRUE(Steps.HoldsNewestResult(Grid()->Table()));
    EXPECT_EQ(Grid()->Options(), kPivotModeOptions);
    EXPECT_TRUE(ControlsWork());

    // The next click is a step again, in practice too.
    ASSERT_THAT(BoxesOfClick(2, 2), IsEmpty());
    EXPECT_EQ(Steps.Count(), 2);
    // Pivoting at (b, e2) on its value 1 brings b in; column b, now the pivot column, shows 0 and
    // 1, and column a is empty to be filled again.
    EXPECT_EQ(ShownTexts(Grid()), (Texts{{"", "a", "b"}, {"a", "", "0"}, {"b", "", "1"}}));
}

TEST_F(Practice, IsOffAtStartAndTheStepsWithoutItAreAsEver) {
    ASSERT_NE(Command("Gyakorlás"), nullptr);
    EXPECT_TRUE(Command("Gyakorlás")->isCheckable());
    EXPECT_FALSE(Command("Gyakorlás")->isChecked());
    // The practice command is reached with Ctrl+G and the help with Ctrl+H.
    EXPECT_EQ(Command("Gyakorlás")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(Command("Segítség ehhez a cellához")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    // Help and filling the table are on offer only while a table is being filled.
    EXPECT_FALSE(Command("Segítség ehhez a cellához")->isEnabled());
    EXPECT_FALSE(Command("A tábla kitöltése")->isEnabled());
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    // Without practice the step fills the whole table at once.
    EXPECT_EQ(TextsOf(Grid()), kExampleAfter);
    EXPECT_EQ(Status(), "");
    // A step taken outside practice carries no figures.
    EXPECT_FALSE(Steps.Newest().practice.has_value());

    // Switched on and off again it changes nothing.
    Press(Qt::Key_G, kCtrl);
    // Two presses switch practice on and straight off again.
    Press(Qt::Key_G, kCtrl);
    EXPECT_FALSE(Command("Gyakorlás")->isChecked());
    ASSERT_THAT(BoxesOfClick(2, 2), IsEmpty());
    EXPECT_EQ(Steps.Count(), 2);
    EXPECT_EQ(Grid()->Options(), kPivotModeOptions);
}

// A cell the rule cannot give exactly is the program's from the start, and
// not one to fill.
TEST_F(Practice, ACellWithoutAnExactValueIsFilledByTheProgram) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    // With no exact value for the input cell (b, e2), the rule cannot give the result's (b, e2)
    // exactly either.
    Grid()->EditTable([](bazis::Tableau& table) { table.SetExact(2, 2, std::nullopt); });
    SwitchPivotMode();
    Press(Qt::Key_G, kCtrl);
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    // That cell shows the program's value 1 at once, cannot be edited, and only (b, a) is left.
    EXPECT_EQ(ShownTexts(Grid()), (Texts{{"", "a", "b"}, {"a", "1", ""}, {"e2", "0", "1"}}));
    EXPECT_FALSE(CellInterface(2, 2)->state().editable);
    EXPECT_EQ(Status(), "Gyakorlás: 1 cella van még hátra.");
    Enter(2, 1, "0,5");
    WaitFor([this] { return ControlsWork(); });
    // One cell to fill, right at the first try, with no help and none shown.
    EXPECT_THAT(Steps.Newest().practice, Optional(bazis::PracticeFigures{1, 1, 0, 0}));
}

TEST_F(Practice, WhileFillingNoClickOrKeyTakesAStepAndTheControlsAreDisabled) {
    BeginTheExample();
    // While a table is being filled the spin edits, mode button, check box and both buttons are
    // off, and the help command is on.
    EXPECT_TRUE(ControlsDisabled());
    EXPECT_TRUE(Command("Segítség ehhez a cellához")->isEnabled());
    // The grid takes the edit options so its cells take typing, until the table is complete.
    EXPECT_EQ(Grid()->Options(), kEditModeOptions);
    // Ctrl+M, the spin arrows and the mode button do nothing.
    Press(Qt::Key_M, kCtrl);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    testing_support::ClickSpinUp(form->SpinEdit1);
    EXPECT_TRUE(form->SpeedButton1->Flat());
    // The spin arrow changed nothing: still 2 rows, which with the label row make 3 grid rows.
    EXPECT_EQ(form->SpinEdit1->Value(), 2);
    EXPECT_EQ(Grid()->RowCount(), 3);

    // The pivot column takes no typing; an arrow commits a cell, and so does
    // a click elsewhere, without a step.
    ClickCell(1, 2);
    Type("5");
    // Typing into the pivot column opens no editor and leaves its 0.
    EXPECT_FALSE(Grid()->EditorMode());
    EXPECT_EQ(Grid()->ShownText(1, 2), "0");
    ClickCell(2, 1);
    Type("0,5");
    // The arrow commits "0,5" and moves down to (b, e2) without taking a step.
    Press(Qt::Key_Down);
    EXPECT_EQ(Description(2, 1), "Jó.");
    EXPECT_EQ(Grid()->Row(), 2);
    Type("7");
    // Clicking elsewhere commits "7", which is judged, again with no step.
    ClickCell(1, 1);
    EXPECT_EQ(Description(2, 2), "Nem jó.");
    EXPECT_EQ(Steps.Count(), 1);
    // Delete clears the cells to fill and leaves the pivot column.
    ClickCell(2, 1);
    // The shift click stretches the selection from (b, a) to (a, e2), over both columns.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(1, 2));
    Press(Qt::Key_Delete);
    // Only column b is cleared; the pivot column keeps 1 and 0.
    EXPECT_EQ(ShownTexts(Grid()), (Texts{{"", "a", "b"}, {"a", "1", ""}, {"e2", "0", ""}}));
    EXPECT_EQ(Status(), "Gyakorlás: 2 cella van még hátra.");

    // Switching "Gyakorlás" off leaves the table being filled.
    Press(Qt::Key_G, kCtrl);
    // Switching practice off does not end the filling; the controls stay off until the table is
    // complete.
    EXPECT_TRUE(ControlsDisabled());
    Enter(2, 1, "0,50");
    // "0,50" and " 1 " also count as right: a trailing zero and spaces around the number do not
    // make these texts wrong.
    Enter(2, 2, " 1 ");
    WaitFor([this] { return ControlsWork(); });
    EXPECT_TRUE(ControlsWork());
    EXPECT_EQ(TextsOf(Grid()), kExampleAfter);
    // The first texts count: "0,5" for (b, a) was right, "7" for (b, e2) not.
    EXPECT_THAT(Steps.Newest().practice, Optional(bazis::PracticeFigures{2, 1, 0, 0}));
}

TEST_F(Practice, HelpWritesTheRuleWithTheExactValuesAndFramesItsCellsInTheHistoryGrid) {
    TypeTable({{"6", "3"}, {"-2", "-5"}});
    SwitchPivotMode();
    Press(Qt::Key_G, kCtrl);
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    ui::TStringGrid* history = Steps.Newest().grid;

    ClickCell(2, 2);
    Press(Qt::Key_H, kCtrl);
    // For (b, e2) the help writes the rectangle rule with the input values: -5 − (-2) · 3 / 6 = -5
    // + 1 = -4, the value the program fills in below.
    EXPECT_EQ(Status(), "Téglalapszabály: -5 \u2212 (-2) \u00b7 3 / 6");
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Téglalapszabály: -5 \u2212 (-2) \u00b7 3 / 6"));
    // Framed in this order: the cell itself, its row's cell in the pivot column, the pivot row's
    // cell in its column, and the pivot.
    EXPECT_EQ(history->FramedCells(), (std::vector<ui::GridCell>{{2, 2}, {1, 2}, {2, 1}, {1, 1}}));

    ClickCell(2, 1);
    ChooseFromMenu("Segítség ehhez a cellához");
    // For a cell of the pivot row the help is that row's value divided by the pivot, 3 / 6, with
    // just that cell and the pivot framed.
    EXPECT_EQ(Status(), "A főelem sora: 3 / 6");
    EXPECT_EQ(history->FramedCells(), (std::vector<ui::GridCell>{{2, 1}, {1, 1}}));
    // A cell of the pivot column has no rule, and is no help.
    ClickCell(1, 2);
    Press(Qt::Key_H, kCtrl);
    // The status keeps the previous help text.
    EXPECT_EQ(Status(), "A főelem sora: 3 / 6");

    // Right at first after the help; the rest filled by the program.
    Enter(2, 1, "0,5");
    EXPECT_EQ(Status(), "Gyakorlás: 1 cella van még hátra.");
    // "-6" is wrong, since (b, e2) should be -4.
    Enter(2, 2, "-6");
    ChooseFromMenu("A tábla kitöltése");
    EXPECT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b"}, {"a", "1", "0,5"}, {"e2", "0", "-4"}}));
    // The two helps that gave a rule count, the pivot-column one does not; "0,5" was right first;
    // only (b, e2) was filled by the program.
    EXPECT_EQ(Status(), "Gyakorlás: kész. 2 cellából 1 elsőre jó, 2 segítség, 1 megmutatva.");
    EXPECT_THAT(Steps.Newest().practice, Optional(bazis::PracticeFigures{2, 1, 2, 1}));
    // Completing removes the frames and disables filling the table.
    EXPECT_THAT(history->FramedCells(), IsEmpty());
    EXPECT_FALSE(Command("A tábla kitöltése")->isEnabled());
}

TEST_F(Practice, RightAndWrongCellsStandOutAndTheExactViewLeavesWhatWasTyped) {
    BeginTheExample();
    Enter(2, 1, "0,5");
    Enter(2, 2, "x");
    ClickCell(1, 1);
    // Grabs each cell's rectangle from the viewport to read the colours it was painted with.
    const QImage right = Grid()->viewport()->grab(Grid()->visualRect(Grid()->IndexOf({2, 1}))).toImage();
    const QImage wrong = Grid()->viewport()->grab(Grid()->visualRect(Grid()->IndexOf({2, 2}))).toImage();
    // The right cell has one fixed colour near its top; the wrong one another inside, and yet
    // another on its topmost pixel row.
    EXPECT_EQ(right.pixelColor(right.width() / 2, 3), QColor(0xC6, 0xEF, 0xCE));
    EXPECT_EQ(wrong.pixelColor(wrong.width() / 2, 4), QColor(0xFF, 0xC7, 0xCE));
    EXPECT_EQ(wrong.pixelColor(wrong.width() / 2, 0), QColor(0xC0, 0x00, 0x00));
    // The wrong cell keeps the typed "x" as its accessible name and stays editable, while the
    // pivot column is not editable.
    EXPECT_EQ(CellInterface(2, 2)->text(QAccessible::Name), "x");
    EXPECT_TRUE(CellInterface(2, 2)->state().editable);
    EXPECT_FALSE(CellInterface(1, 2)->state().editable);

    // Ctrl+T switches the view: the history grid shows the table before the step, while the cells
    // being filled keep what was typed.
    Press(Qt::Key_T, kCtrl);
    EXPECT_EQ(ShownTexts(Steps.Newest().grid), kExampleBefore);
    EXPECT_EQ(ShownTexts(Grid()), (Texts{{"", "a", "b"}, {"a", "1", "0,5"}, {"e2", "0", "x"}}));
    Enter(2, 2, "1");
    WaitFor([this] { return ControlsWork(); });
    // Complete, the table is in the exact view as every other.
    EXPECT_EQ(ShownTexts(Grid()), (Texts{{"", "a", "b"}, {"a", "1", "1/2"}, {"e2", "0", "1"}}));
}

TEST_F(Practice, CtrlZTakesTheStepBackWithoutAQuestionWhileFillingAndAsAnyStepOnceComplete) {
    // Typed last, (b, e2) is current; the arrow up asks for (b, e1).
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    Press(Qt::Key_G, kCtrl);
    // The arrow moves from (b, e2) to (b, e1) and takes the step there, on the pivot 1.
    ASSERT_THAT(boxes.TextsDuring([&] { Press(Qt::Key_Up); }), IsEmpty());
    ASSERT_EQ(Steps.Count(), 1);
    // Column a is to be filled; (a, e2) should be 4 − 3 · 2 / 1 = -2, so "3" is wrong.
    Enter(1, 2, "3");
    ClickCell(1, 1);
    // No box asks about the half-filled table; the step is gone and the table before it is back.
    EXPECT_THAT(boxes.TextsDuring([] { Press(Qt::Key_Z, kCtrl); }), IsEmpty());
    EXPECT_EQ(ShownTexts(Grid()), kExampleBefore);
    EXPECT_EQ(Steps.Count(), 0);
    // The current cell returns to (b, e2), where it was before the step.
    EXPECT_EQ(Grid()->Col(), 2);
    EXPECT_EQ(Grid()->Row(), 2);
    EXPECT_EQ(Grid()->Options(), kPivotModeOptions);
    EXPECT_TRUE(ControlsWork());
    EXPECT_EQ(Status(), "");

    // Complete, it asks only where a step would: not at all here.
    ASSERT_THAT(BoxesOfClick(2, 1), IsEmpty());
    ChooseFromMenu("A tábla kitöltése");
    // Pivot on (b, e1), value 1: row e1 stays 2, 1 and becomes b; row e2 gives 4 − 3 · 2 = -2 and
    // 3 − 3 · 1 = 0.
    ASSERT_EQ(TextsOf(Grid()), (Texts{{"", "a", "b"}, {"b", "2", "1"}, {"e2", "-2", "0"}}));
    // Undoing this step asks nothing either, and the table before it is back.
    EXPECT_THAT(boxes.TextsDuring([] { Press(Qt::Key_Z, kCtrl); }), IsEmpty());
    EXPECT_EQ(ShownTexts(Grid()), kExampleBefore);
    EXPECT_EQ(Steps.Count(), 0);
}

TEST_F(Practice, AFailedTransformationLeavesTheTableAsAFailedStepDoesWithNothingToFill) {
    TypeTable({{"1E-30", "1E30"}, {"4", "3"}});
    SwitchPivotMode();
    Press(Qt::Key_G, kCtrl);
    const Texts before = TextsOf(Grid());
    // The step fails with the overflow box instead of leaving a table to fill.
    EXPECT_THAT(BoxesOfClick(1, 1), ElementsAre("Floating point overflow."));
    // Both the cell texts and what is shown stay as they were before the click.
    EXPECT_EQ(TextsOf(Grid()), before);
    EXPECT_EQ(ShownTexts(Grid()), before);
    ASSERT_EQ(Steps.Count(), 1);
    // The failed attempt is kept in the history as untransformed, and no filling begins.
    EXPECT_FALSE(Steps.Newest().transformed);
    EXPECT_TRUE(ControlsWork());
    EXPECT_EQ(Grid()->Options(), kPivotModeOptions);
    EXPECT_EQ(Status(), "");
    // The next click is a step.
    ASSERT_THAT(BoxesOfClick(1, 2), IsEmpty());
    EXPECT_EQ(Steps.Count(), 2);
}

class PracticeWork : public Practice {
protected:
    // Files go to a fresh temporary folder for each test.
    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // The dialog answer is in force only during the key press, so the save or open dialog gets
    // this path; the boxes closed meanwhile are returned.
    std::vector<testing_support::ClosedBox> KeyWithDialog(Qt::Key key, const char* name) {
        testing_support::FileDialogAnswer answer(Path(name));
        return boxes.During([&] { Press(key, kCtrl); });
    }

    // Closes the window as its close button does, and shows it again when
    // it closed, setting closed.
    QStringList Close() {
        return boxes.TextsDuring([this] {
            // close() reports whether the window closed; a closed window is shown again so the
            // rest of the test can still use it.
            closed = form->close();
            if (closed) form->show();
        });
    }

    QTemporaryDir folder;
    bool closed = false;
};

TEST_F(PracticeWork, TheFiguresAreSavedShownInTheSolutionAndOpenAgain) {
    BeginTheExample();
    Enter(2, 1, "1/2");
    Enter(2, 2, "2");
    Enter(2, 2, "1");
    WaitFor([this] { return ControlsWork(); });
    // Ctrl+S saves through the dialog to "gyakorlás", and the file appears with the .bazis
    // extension.
    ASSERT_THAT(KeyWithDialog(Qt::Key_S, "gyakorlás"), IsEmpty());
    const bazis::Work saved = WorkOfWindow(*form);
    QFile file(Path("gyakorlás.bazis"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    // The figures are written as an object of their own, in a file marked with version 2.
    EXPECT_THAT(text, HasSubstr("\"version\": 2,"));
    EXPECT_THAT(text, HasSubstr("\"practice\": {\"cells\": 2, \"firstRight\": 1, \"helps\": 0, \"shown\": 0},"));

    const std::string figures = "Gyakorlás: 2 cellából 1 elsőre jó, 0 segítség, 0 megmutatva.";
    // The figures form the only sentence of the solution's last table.
    EXPECT_THAT(WindowSolution(*form).tables.back().sentences, ElementsAre(figures));

    // Discards the application and window and builds them again, so the file is read into a fresh
    // window.
    application.reset();
    Form1 = nullptr;
    MainWindowTest::SetUp();
    EXPECT_THAT(boxes.TextsDuring([&] { OpenFileOfCommandLine(*form, {Path("gyakorlás.bazis")}); }), IsEmpty());
    // The reopened work equals the saved one, figures included.
    EXPECT_THAT(testing_support::WorkDifferences(WorkOfWindow(*form), saved), IsEmpty());
    EXPECT_THAT(Steps.Newest().practice, Optional(bazis::PracticeFigures{2, 1, 0, 0}));
    const SolutionDocument solution = WindowSolution(*form);
    ASSERT_EQ(solution.tables.size(), 2U);
    // The first table names the pivot of its step; the completed one gives the figures.
    EXPECT_EQ(solution.tables[0].sentences, (std::vector<std::string>{"Főelem: a oszlop, e1 sor"}));
    EXPECT_THAT(solution.tables[1].sentences, ElementsAre(figures));
    EXPECT_THAT(SolutionPlainText(solution), HasSubstr("e2\t0\t1\n" + figures + "\n"));
    EXPECT_THAT(SolutionHtml(solution), HasSubstr("<p>" + figures + "</p>"));
}

TEST_F(PracticeWork, AHalfFilledTableIsSavedAsTheTableBeforeWithItsStepNotTaken) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ASSERT_THAT(BoxesOfClick(1, 1), IsEmpty());
    // The window's work after one plain step is the reference.
    const bazis::Work afterOneStep = WorkOfWindow(*form);
    Press(Qt::Key_G, kCtrl);
    ASSERT_THAT(BoxesOfClick(2, 2), IsEmpty());
    // The step at (b, e2) leaves column a to be filled, and "-1" is committed there.
    Enter(1, 2, "-1");
    // The history already holds the second step while its table is filled.
    ASSERT_EQ(Steps.Count(), 2);

    // Yet the window's work equals the one-step state, with the second step left out.
    EXPECT_THAT(testing_support::WorkDifferences(WorkOfWindow(*form), afterOneStep), IsEmpty());
    ASSERT_THAT(KeyWithDialog(Qt::Key_S, "félig"), IsEmpty());
    QFile file(Path("félig.bazis"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds exactly the text of that one-step state.
    EXPECT_EQ(file.readAll(), bazis::WorkFileText(afterOneStep));
    // The solution ends with that table too, its step not taken.
    const SolutionDocument solution = WindowSolution(*form);
    ASSERT_EQ(solution.tables.size(), 2U);
    // The last table of the solution has no sentence and shows the history grid's cells.
    EXPECT_THAT(solution.tables[1].sentences, IsEmpty());
    EXPECT_EQ(solution.tables[1].cells, ShownCells(*Steps.Newest().grid));
    // Still being filled.
    EXPECT_EQ(Grid()->ShownText(1, 2), "-1");
    // Saving does not end the filling.
    EXPECT_TRUE(ControlsDisabled());
}

TEST_F(PracticeWork, ClosingOrOpeningWhileFillingAsksAsForUnsavedWork) {
    BeginTheExample();
    Enter(2, 1, "1/2");
    // The next box is answered with "Mégse", and the window stays open with the typed "1/2".
    boxes.AnswerWith("Mégse");
    EXPECT_THAT(Close(), ElementsAre("Menti a változásokat?"));
    EXPECT_FALSE(closed);
    EXPECT_EQ(Grid()->ShownText(2, 1), "1/2");

    // Another work opened in its place ends the table being filled.
    const QString other = Path("másik.bazis");
    {
        // Writes a work with an empty table to open.
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        bazis::Work work;
        work.table = bazis::Tableau();
        file.write(bazis::WorkFileText(work));
    }
    // Answering "Nem" lets the other work open without saving.
    boxes.AnswerWith("Nem");
    EXPECT_THAT(boxes.TextsDuring([&] { OpenFileOfCommandLine(*form, {other}); }),
                ElementsAre("Menti a változásokat?"));
    // The opened work has no steps, so the filling is over and the window is back to normal, in
    // the program's values view.
    EXPECT_EQ(Steps.Count(), 0);
    EXPECT_TRUE(ControlsWork());
    EXPECT_EQ(Grid()->View(), &ProgramValuesView());
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Command("A tábla kitöltése")->isEnabled());
    // With nothing unsaved the second close asks nothing and the window closes.
    EXPECT_THAT(Close(), IsEmpty());
    EXPECT_TRUE(closed);
}

// A screen reader reads the status line by its name, which is its text.
TEST_F(Practice, TheStatusLineIsReadByAssistiveTools) {
    BeginTheExample();
    // The status label is read through its accessible interface, by role and by name.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(StatusLabel());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StaticText);
    EXPECT_EQ(status->text(QAccessible::Name), "Gyakorlás: 2 cella van még hátra.");
    Enter(2, 1, "1/2");
    // The accessible name follows the label's text as cells are committed.
    EXPECT_EQ(status->text(QAccessible::Name), "Gyakorlás: 1 cella van még hátra.");
}

}  // namespace
