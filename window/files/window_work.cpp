#include "window/files/window_work.h"

#include <QPointer>

#include <utility>

#include "window/form1.h"
#include "window/history/history_grid.h"
#include "window/history/step_history.h"
#include "window/shown_count.h"

bazis::Work WorkOfWindow(const TForm1& form) {
    bazis::Work work;
    work.table = form.StringGrid1->Table();
    work.pivotMode = form.SpeedButton1->Flat();
    work.steps.reserve(static_cast<std::size_t>(Steps.Count()));
    for (const StepHistory::Step& step : Steps)
        work.steps.push_back(
            {step.TableBefore(), step.pivot.col, step.pivot.row, step.followsStepBefore, step.transformed});
    if (const bazis::Tableau* result = Steps.NewestResult()) work.newestResult = *result;
    return work;
}

namespace {

// The work goes in out of sight, and the window is painted once it is all in
// place: in sight, every grid of a long history placed under the panel would
// be checked against all before it for what it covers of them, and the
// window painted again. The focus comes back where it was, to the main grid
// when that control went with the old work.
class OutOfSight {
public:
    explicit OutOfSight(TForm1& form)
        : form_(form), updates_(form.updatesEnabled()), focused_(form.focusWidget() != nullptr),
          focus_(form.focusWidget()) {
        form_.setUpdatesEnabled(false);
        form_.ClientArea()->hide();
    }
    ~OutOfSight() {
        form_.ClientArea()->show();
        form_.setUpdatesEnabled(updates_);
        if (focused_) (focus_ ? focus_.data() : form_.StringGrid1)->setFocus();
    }
    OutOfSight(const OutOfSight&) = delete;
    OutOfSight& operator=(const OutOfSight&) = delete;

private:
    TForm1& form_;
    bool updates_;
    bool focused_;
    QPointer<QWidget> focus_;
};

}  // namespace

void ShowWork(TForm1& form, bazis::Work work) {
    const OutOfSight aside(form);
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
