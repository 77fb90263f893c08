// In pivot mode, choosing a data cell performs one pivot step on it: the table
// as it stood goes into the spreadsheet (when asked) and into a history grid,
// then it is transformed and the pivot row renamed. Once the history holds as
// many steps as a work keeps, a step is refused before anything changes.
#include <string>

#include "engine/pivot.h"
#include "export/excel_export.h"
#include "files/work.h"
#include "platform/boxes/message_box.h"
#include "window/form1.h"
#include "window/history/history_grid.h"
#include "window/history/step_history.h"

void TForm1::StringGrid1SelectCell(int ACol, int ARow, [[maybe_unused]] bool& CanSelect) {
    if (!SpeedButton1->Flat()) return;
    if (Steps.Count() >= bazis::kMaxSteps) {
        ui::MessageDlg("Több lépés nem fér el: legfeljebb " + std::to_string(bazis::kMaxSteps) + " lépés lehet!",
                       ui::mtWarning, ui::mbOK, 0);
        return;
    }
    if (const auto warning = bazis::CheckPivotCandidate(StringGrid1->Table(), ACol, ARow)) {
        ui::MessageDlg(*warning, ui::mtWarning, ui::mbOK, 0);
        return;
    }
    if (CheckBox1->Checked()) {
        bazis::ExportToExcel(StringGrid1->Table());
        bazis::CountDump();
    }
    AddHistoryGrid(ClientArea(), StringGrid1->Table(), {ACol, ARow});
    StringGrid1->EditTable([ACol, ARow](bazis::Tableau& table) {
        bazis::TransformTable(table);
        bazis::RelabelPivotRow(table, ACol, ARow);
    });
    Steps.RecordResult(StringGrid1->Table());
}
