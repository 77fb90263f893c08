#include "window/exact/exact_view.h"

#include <QAction>

#include "window/exact/value_views.h"
#include "window/form1.h"
#include "window/history/step_history.h"
#include "window/window_commands.h"

bool ExactValuesShown = false;

namespace {

void SwitchExactView(TForm1& form) {
    ExactValuesShown = !ExactValuesShown;
    // An open cell editor's text is taken in the view it was typed in.
    ShowAsTheWindowDoes(*form.StringGrid1);
    for (const StepHistory::Step& step : Steps) ShowAsTheWindowDoes(*step.grid);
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
    QAction* command = AddWindowCommand(form, QStringLiteral("Pontos értékek (törtek)"),
                                        QKeySequence(Qt::CTRL | Qt::Key_T), [&form] { SwitchExactView(form); },
                                        MenuEntry::kExactView);
    command->setCheckable(true);
    // The entry's check mark follows the view.
    QObject::connect(command, &QAction::triggered, command, [command] { command->setChecked(ExactValuesShown); });
}
