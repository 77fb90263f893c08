#include "window/history_grid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>

#include "platform/align.h"
#include "window/history_names.h"

namespace {

// Only the newest grid keeps the table its step left, so that the history
// costs one table more, not one more per step; true while that is the table
// the grid shows.
constexpr char kResultProperty[] = "bazis_step_result";
// Whether the grid shows the table as the step before it left it.
constexpr char kFollowsProperty[] = "bazis_follows_step";

// Its place in the history, 1 for the oldest grid.
constexpr char kPlaceProperty[] = "bazis_history_place";

// The newest history grid of area and the lowest-stacked of the window's own
// controls. The grids are all stacked under those controls, the newest
// highest, so the search runs from the top down to the first grid instead of
// past every grid.
struct TopOfHistory {
    ui::TStringGrid* newest = nullptr;
    QWidget* lowestOwnControl = nullptr;
};

TopOfHistory FindTopOfHistory(const QWidget* area) {
    TopOfHistory top;
    const QObjectList& children = area->children();
    for (auto child = children.crbegin(); child != children.crend() && !top.newest; ++child) {
        if (auto* grid = qobject_cast<ui::TStringGrid*>(*child)) {
            top.newest = grid;
        } else if ((*child)->isWidgetType()) {
            top.lowestOwnControl = static_cast<QWidget*>(*child);
        }
    }
    return top;
}

}  // namespace

ui::TStringGrid* AddHistoryGrid(QWidget* area, const bazis::Tableau& table, int pivotCol, int pivotRow) {
    const TopOfHistory top = FindTopOfHistory(area);
    auto* grid = new ui::TStringGrid(area);
    // Under the window's own controls, which are painted most: painting a
    // control looks past every sibling stacked above it.
    if (top.lowestOwnControl) grid->stackUnder(top.lowestOwnControl);
    grid->EditTable([&table](bazis::Tableau& copy) { copy.CopyFrom(table); });
    grid->SetCurrentCell(pivotCol, pivotRow);
    const int place = top.newest ? top.newest->property(kPlaceProperty).toInt() + 1 : 1;
    grid->setProperty(kPlaceProperty, place);
    NameHistoryGrid(*grid, place);
    ui::SetAlign(grid, ui::alBottom);
    if (top.newest) {
        grid->setProperty(kFollowsProperty, ShowsStepResult(top.newest, table));
        top.newest->setProperty(kResultProperty, QVariant());
    }
    // Until the step records its result, it has left the table as the grid
    // shows it, as a failed transformation does.
    grid->setProperty(kResultProperty, true);
    return grid;
}

QList<ui::TStringGrid*> HistoryGrids(const QWidget* area) {
    // The main grid sits on its panel, so the area's own grids are the history.
    return area->findChildren<ui::TStringGrid*>(Qt::FindDirectChildrenOnly);
}

void RecordStepResult(ui::TStringGrid* newest, const bazis::Tableau& result) {
    newest->setProperty(kResultProperty, QVariant::fromValue(result));
}

bool ShowsStepResult(const ui::TStringGrid* newest, const bazis::Tableau& table) {
    // Compared where it is kept: a copy of the table would cost more than
    // the comparison.
    const QVariant result = newest->property(kResultProperty);
    if (result.metaType() == QMetaType::fromType<bazis::Tableau>()) {
        return SameShownTable(*static_cast<const bazis::Tableau*>(result.constData()), table);
    }
    return result.toBool() && SameShownTable(newest->Table(), table);
}

void RemoveNewestHistoryGrid(QWidget* area) {
    const QList<ui::TStringGrid*> grids = HistoryGrids(area);
    if (grids.isEmpty()) return;
    ui::TStringGrid* newest = grids.back();
    if (grids.size() > 1 && newest->property(kFollowsProperty).toBool()) {
        RecordStepResult(grids[grids.size() - 2], newest->Table());
    }
    // Out of the layout while still shown: the window then moves the others
    // as pixels, and the grid's place is under the panel when it goes.
    ui::SetAlign(newest, ui::alNone);
    delete newest;
    // Laid out now, so that the window is painted once for the table and the
    // layout together.
    QCoreApplication::sendPostedEvents(area, QEvent::LayoutRequest);
}

bool SameShownTable(const bazis::Tableau& a, const bazis::Tableau& b) {
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount()) return false;
    for (int r = 0; r < a.RowCount(); ++r)
        for (int c = 0; c < a.ColCount(); ++c)
            if (a.Cell(c, r) != b.Cell(c, r)) return false;
    return true;
}
