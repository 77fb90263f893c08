#include "window/history_grid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>

#include "platform/align.h"
#include "window/history_names.h"

namespace {

// Only the newest grid keeps the table its step left, so that the history
// costs one table more, not one more per step.
constexpr char kResultProperty[] = "bazis_step_result";
// Whether the grid shows the table as the step before it left it.
constexpr char kFollowsProperty[] = "bazis_follows_step";

// The lowest-stacked control of area that is not a history grid.
QWidget* LowestOwnControl(const QWidget* area) {
    for (QObject* child : area->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !qobject_cast<ui::TStringGrid*>(control)) return control;
    }
    return nullptr;
}

}  // namespace

ui::TStringGrid* AddHistoryGrid(QWidget* area, const bazis::Tableau& table, int pivotCol, int pivotRow) {
    const QList<ui::TStringGrid*> older = HistoryGrids(area);
    auto* grid = new ui::TStringGrid(area);
    // Under the window's own controls, which are painted most: painting a
    // control looks past every sibling stacked above it.
    if (QWidget* lowest = LowestOwnControl(area)) grid->stackUnder(lowest);
    // Filled in the window's face colour as the area behind it is, so that it
    // counts as one opaque rectangle: otherwise every repaint of the window
    // gathers the opaque parts inside each grid anew once the grids moved.
    grid->setAutoFillBackground(true);
    grid->EditTable([&table](bazis::Tableau& copy) { copy.CopyFrom(table); });
    grid->SetCurrentCell(pivotCol, pivotRow);
    NameHistoryGrid(*grid, static_cast<int>(older.size()) + 1);
    ui::SetAlign(grid, ui::alBottom);
    if (!older.isEmpty()) {
        const std::optional<bazis::Tableau> before = StepResult(older.back());
        grid->setProperty(kFollowsProperty, before && SameShownTable(*before, table));
        older.back()->setProperty(kResultProperty, QVariant());
    }
    RecordStepResult(grid, table);
    return grid;
}

QList<ui::TStringGrid*> HistoryGrids(const QWidget* area) {
    // The main grid sits on its panel, so the area's own grids are the history.
    return area->findChildren<ui::TStringGrid*>(Qt::FindDirectChildrenOnly);
}

void RecordStepResult(ui::TStringGrid* newest, const bazis::Tableau& result) {
    newest->setProperty(kResultProperty, QVariant::fromValue(result));
}

std::optional<bazis::Tableau> StepResult(const ui::TStringGrid* newest) {
    const QVariant result = newest->property(kResultProperty);
    if (!result.isValid()) return std::nullopt;
    return result.value<bazis::Tableau>();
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
