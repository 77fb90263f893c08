#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/practice_figures.h"
#include "engine/tableau.h"
#include "platform/grid/string_grid.h"

// The steps of the main window, oldest first. Only the newest step keeps the
// table it left, so that the history costs one table more, not one more per
// step.
class StepHistory {
public:
    // One pivot step as the history keeps it.
    struct Step {
        // Shows the table as it stood before the step and holds all of it,
        // hidden cells included; the window owns it.
        ui::TStringGrid* grid = nullptr;
        // The cell chosen as the pivot.
        ui::GridCell pivot;
        // Its place in the history, 1 for the oldest; it names the step.
        int place = 0;
        // Whether the table still showed what the step before left when this
        // step was taken: taking this one back then gives that result back.
        bool followsStepBefore = false;
        // Whether its transformation succeeded; a failed one left the table as
        // it stood before.
        bool transformed = false;
        // How the student filled in the table it left, when that was practised.
        std::optional<bazis::PracticeFigures> practice = std::nullopt;

        const bazis::Tableau& TableBefore() const { return grid->Table(); }
    };

    using const_iterator = std::vector<Step>::const_iterator;
    const_iterator begin() const { return steps_.begin(); }
    const_iterator end() const { return steps_.end(); }
    int Count() const { return static_cast<int>(steps_.size()); }
    bool Empty() const { return steps_.empty(); }
    // Only while the history is not empty.
    const Step& Newest() const { return steps_.back(); }

    // Adds the newest step. Until its result is recorded, it has left the
    // table as its grid shows it, as a failed transformation does.
    const Step& Add(ui::TStringGrid* grid, ui::GridCell pivot, bool followsStepBefore);

    // Adds the newest step as a kept history gives it back: its facts as they
    // were, and the table it left, std::nullopt when that is not known.
    const Step& AddKept(ui::TStringGrid* grid, ui::GridCell pivot, bool followsStepBefore, bool transformed,
                        std::optional<bazis::Tableau> result);

    // The newest step's transformation succeeded and left result.
    void RecordResult(const bazis::Tableau& result);

    // The table the newest step left was filled in practice, with figures.
    void RecordPractice(const bazis::PracticeFigures& figures);

    // What the newest step left as far as it is known (see
    // HoldsNewestResult); nullptr when it is not, or there is no step.
    const bazis::Tableau* NewestResult() const;

    // Whether table is exactly what the newest step left, hidden cells
    // included, as far as known: it is unknown once the table was changed
    // between the step before and one taken back since, as then that is what
    // taking the step back loses.
    bool HoldsNewestResult(const bazis::Tableau& table) const;

    // Takes the newest step out of the history, so that the one before it is
    // the newest; only while the history is not empty. Its grid is the
    // caller's to remove.
    Step TakeBack();

    // Forgets every step, as the window that shows them goes.
    void Clear();

    // Runs after each step added or taken back, and once the steps are
    // forgotten.
    std::function<void()> OnChange;

private:
    void Changed() const;

    std::vector<Step> steps_;
    // Whether the newest step's result is known, and what it is when its
    // grid does not show it.
    bool newestResultKnown_ = false;
    std::optional<bazis::Tableau> newestResult_;
};

// The history of the one main window.
extern StepHistory Steps;
