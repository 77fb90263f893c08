#include "window/exact/exact_view.h"

#include <QAction>
#include <QPointer>

#include "window/exact/value_views.h"
#include "window/form1.h"
#include "window/history/step_history.h"
#include "window/window_commands.h"

bool ExactValuesShown = false;

namespace {

// The command, whose check mark follows the view.
QPointer<QAction> viewCommand;

// A grid that another room shows in a view of its own (the table being
// filled in practice) keeps it.
void ShowAgain(ui::TStringGrid& grid) {
    if (grid.View() == &ProgramValuesView() || grid.View() == &ExactValuesView()) ShowAsTheWindowDoes(grid);
}

void SwitchExactView(TForm1& form) {
    ExactValuesShown = !ExactValuesShown;
    // An open cell editor's text is taken in the view it was typed in.
    ShowAgain(*form.StringGrid1);
    for (const StepHistory::Step& step : Steps) ShowAgain(*step.grid);
    if (viewCommand) viewCommand->setChecked(ExactValuesShown);
}

}  // namespace

const ui::CellView& WindowCellView() { return ExactValuesShown ? ExactValuesView() : ProgramValuesView(); }

void ShowAsTheWindowDoes(ui::TStringGrid& grid) { grid.SetCellView(&WindowCellView()); }

void EnterCellText(bazis::Tableau& table, int col, int row, const std::string& text) {
    WindowCellView().Enter(table, col, row, text);
}

void InstallExactView(TForm1& form) {
    ExactValuesShown = false;
    ShowAsTheWindowDoes(*form.StringGrid1);
    viewCommand = AddWindowCommand(form, QStringLiteral("Pontos értékek (törtek)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_T), [&form] { SwitchExactView(form); },
                                   MenuEntry::kExactView);
    viewCommand->setCheckable(true);
}

void ShowExactView(TForm1& form, bool exact) {
    if (exact != ExactValuesShown) SwitchExactView(form);
}
