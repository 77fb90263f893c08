#include "window/files/window_work.h"

#include <utility>

#include "window/form1.h"
#include "window/history/history_grid.h"
#include "window/history/step_history.h"
#include "window/shown_count.h"

bazis::WorkStep WorkStepOf(const StepHistory::Step& step) {
    return {step.TableBefore(), step.pivot.col, step.pivot.row, step.followsStepBefore, step.transformed};
}

bazis::Work WorkOfWindow(const TForm1& form, int fromStep) {
    bazis::Work work;
    work.table = form.StringGrid1->Table();
    work.pivotMode = form.SpeedButton1->Flat();
    work.steps.reserve(static_cast<std::size_t>(Steps.Count() - fromStep));
    for (auto step = Steps.begin() + fromStep; step != Steps.end(); ++step) work.steps.push_back(WorkStepOf(*step));
    if (const bazis::Tableau* result = Steps.NewestResult()) work.newestResult = *result;
    return work;
}

void ShowWork(TForm1& form, bazis::Work work) {
    // What is being typed belongs to the work that goes.
    form.StringGrid1->SetEditorMode(false);
    while (!Steps.Empty()) RemoveNewestHistoryGrid();
    form.StringGrid1->EditTable([&work](bazis::Tableau& table) { table = std::move(work.table); });
    ShowCount(form.SpinEdit1, form.StringGrid1->RowCount() - 1);
    ShowCount(form.SpinEdit2, form.StringGrid1->ColCount() - 1);
    for (std::size_t i = 0; i < work.steps.size(); ++i) {
        bazis::WorkStep& step = work.steps[i];
        const bool newest = i + 1 == work.steps.size();
        AddKeptHistoryGrid(form.ClientArea(), step.tableBefore, {step.pivotCol, step.pivotRow}, step.followsStepBefore,
                           step.transformed, newest ? std::move(work.newestResult) : std::nullopt);
    }
    if (form.SpeedButton1->Flat() != work.pivotMode) form.SpeedButton1Click();
}
