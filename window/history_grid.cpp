#include "window/history_grid.h"

#include "platform/align.h"

ui::TStringGrid* AddHistoryGrid(QWidget* area, const bazis::Tableau& table) {
    auto* grid = new ui::TStringGrid(area);
    ui::SetAlign(grid, ui::alBottom);
    grid->EditTable([&table](bazis::Tableau& copy) { copy.CopyFrom(table); });
    return grid;
}
