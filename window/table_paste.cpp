// A block from the clipboard goes into the table from the top-left cell of the
// selection to the right and down. The counts grow to fit as a user's count
// change would, labels rewritten; the texts go in as they came, for the
// number rules to judge later, as they judge typed texts (in the exact view a
// fraction is held exactly, as a typed one is). A paste is whole or nothing:
// the new table is worked out on a copy, so that a text refused (a fraction
// too large) leaves the table, its counts and labels as they were.
#include "window/table_paste.h"

#include <algorithm>
#include <utility>

#include "engine/tableau.h"
#include "platform/boxes/message_box.h"
#include "platform/grid/grid_clipboard.h"
#include "window/exact/exact_view.h"
#include "window/form1.h"
#include "window/shown_count.h"

namespace {

constexpr int kMaxDataCount = bazis::Tableau::kMaxCount - 1;

// The table with the block written from (col, row), its counts grown to hold it.
bazis::Tableau Pasted(bazis::Tableau table, const ui::CellBlock& block, int col, int row, int lastCol, int lastRow) {
    if (table.RowCount() - 1 < lastRow) bazis::ChangeRowCount(table, lastRow);
    if (table.ColCount() - 1 < lastCol) bazis::ChangeColCount(table, lastCol);
    for (std::size_t r = 0; r < block.size(); ++r)
        for (std::size_t c = 0; c < block[r].size(); ++c)
            EnterCellText(table, col + static_cast<int>(c), row + static_cast<int>(r), block[r][c]);
    return table;
}

void PasteBlock(TForm1& form, const ui::CellBlock& block, ui::GridCell at) {
    if (form.SpeedButton1->Flat()) return;
    if (block.empty()) {
        ui::MessageDlg("A vágólapon nincs beilleszthető szöveg!", ui::mtWarning, ui::mbOK, 0);
        return;
    }
    ui::TStringGrid* grid = form.StringGrid1;
    const int col = at.col;
    const int row = at.row;
    std::size_t width = 0;
    for (const auto& cells : block) width = std::max(width, cells.size());
    if (block.size() > static_cast<std::size_t>(kMaxDataCount - row + 1) ||
        width > static_cast<std::size_t>(kMaxDataCount - col + 1)) {
        ui::MessageDlg("A beillesztett tábla nem fér el: legfeljebb 15 sor és 15 oszlop lehet!", ui::mtWarning,
                       ui::mbOK, 0);
        return;
    }
    const int lastRow = row + static_cast<int>(block.size()) - 1;
    const int lastCol = col + static_cast<int>(width) - 1;
    bazis::Tableau pasted = Pasted(grid->Table(), block, col, row, lastCol, lastRow);
    grid->EditTable([&pasted](bazis::Tableau& table) { table = std::move(pasted); });
    ShowCount(form.SpinEdit1, grid->RowCount() - 1);
    ShowCount(form.SpinEdit2, grid->ColCount() - 1);
}

}  // namespace

void InstallTablePaste(TForm1& form) {
    ui::SetGridPaste(form.StringGrid1, [&form](const ui::CellBlock& block, ui::GridCell at) { PasteBlock(form, block, at); });
}
