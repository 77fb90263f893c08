#include "window/history/history_grid.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

#include "platform/layout/aligned_area.h"
#include "window/exact/exact_view.h"
#include "window/history/history_names.h"
#include "window/history/step_history.h"

namespace {

// The grid of a step's table: its whole store, so that taking the step back
// gives back the hidden cells too, while the grid shows the counts only.
ui::TStringGrid* NewHistoryGrid(QWidget* area, const bazis::Tableau& table) {
    auto* grid = new ui::TStringGrid(area);
    ShowAsTheWindowDoes(*grid);
    grid->EditTable([&table](bazis::Tableau& copy) { copy = table; });
    return grid;
}

// The step's pivot framed and current, so that the highlight shows the choice made.
void Show(const StepHistory::Step& step) {
    step.grid->SetMarkedCell(step.pivot);
    step.grid->SetCurrentCell(step.pivot.col, step.pivot.row);
    NameHistoryGrid(step);
    ui::SetAlign(step.grid, ui::alBottom);
}

}  // namespace

void AddHistoryGrid(QWidget* area, const bazis::Tableau& table, ui::GridCell pivot) {
    const bool follows = Steps.HoldsNewestResult(table);
    Show(Steps.Add(NewHistoryGrid(area, table), pivot, follows));
}

void AddKeptHistoryGrid(QWidget* area, const bazis::Tableau& table, ui::GridCell pivot, bool followsStepBefore,
                        bool transformed, std::optional<bazis::Tableau> result) {
    Show(Steps.AddKept(NewHistoryGrid(area, table), pivot, followsStepBefore, transformed, std::move(result)));
    // A kept history is added grid after grid, with no pass of the event loop
    // between them, and the events each grid posts wait in the one queue Qt
    // searches whole at every post it may merge and at every deletion of a
    // widget with events waiting: opening 4,000 steps took 10 times as long as
    // 1,000. Delivered as each grid comes, as the event loop would, it stays short.
    QCoreApplication::sendPostedEvents();
}

void RemoveNewestHistoryGrid() {
    ui::TStringGrid* grid = Steps.TakeBack().grid;
    QWidget* area = grid->parentWidget();
    // Out of the layout while still shown: the window then moves the others
    // as pixels, and the grid's place is under the panel when it goes.
    ui::SetAlign(grid, ui::alNone);
    delete grid;
    // Laid out now, so that the window is painted once for the table and the
    // layout together.
    QCoreApplication::sendPostedEvents(area, QEvent::LayoutRequest);
}
