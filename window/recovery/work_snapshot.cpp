#include "window/recovery/work_snapshot.h"

#include <utility>

#include "window/exact/exact_view.h"
#include "window/files/window_work.h"
#include "window/history/step_history.h"

bazis::Work WorkSnapshot::Work() const {
    bazis::Work work = rest;
    work.steps.reserve(steps.size());
    for (const auto& step : steps) work.steps.push_back(*step);
    return work;
}

WorkSnapshot SnapshotTaker::Take(const TForm1& form, const QByteArray& blankText) {
    std::size_t same = 0;
    for (const StepHistory::Step& step : Steps) {
        if (same == kept_.size() || kept_[same].grid != step.grid || kept_[same].transformed != step.transformed) break;
        ++same;
    }
    kept_.resize(same);
    WorkSnapshot snapshot{WorkOfWindow(form, static_cast<int>(same)), {}, WorkFile, ExactValuesShown, blankText};
    auto added = Steps.begin() + static_cast<std::ptrdiff_t>(same);
    for (bazis::WorkStep& step : snapshot.rest.steps) {
        kept_.push_back({added->grid, added->transformed, std::make_shared<const bazis::WorkStep>(std::move(step))});
        ++added;
    }
    snapshot.rest.steps.clear();
    snapshot.steps.reserve(kept_.size());
    for (const Kept& kept : kept_) snapshot.steps.push_back(kept.step);
    return snapshot;
}
