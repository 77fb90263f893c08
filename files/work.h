#pragma once

#include <optional>
#include <vector>

#include "engine/tableau.h"

namespace bazis {

// One pivot step as a work keeps it, with the facts the step history holds.
struct WorkStep {
    // The whole store of the table before the step, hidden cells included.
    Tableau tableBefore;
    // The pivot's data cell, in grid coordinates (from 1).
    int pivotCol = 1;
    int pivotRow = 1;
    // Whether the table still showed what the step before left.
    bool followsStepBefore = false;
    // Whether its transformation succeeded.
    bool transformed = false;
};

// The most steps a work holds. The window keeps a grid of each step's table,
// about 80 KiB apiece, so that a history this long of 15 × 15 tables holds
// about 320 MiB and opening it from a file stays within half a GiB (see the
// README); a work file with more steps is refused, and so is a step past them
// in the window.
inline constexpr int kMaxSteps = 4000;

// Everything needed to go on with an exercise: the main table's whole store,
// the mode, the steps oldest first, and what the newest step left as far as
// it is known (std::nullopt when it is not, or there is no step), which tells
// Ctrl+Z whether the table was changed since.
struct Work {
    Tableau table;
    bool pivotMode = false;
    std::vector<WorkStep> steps;
    std::optional<Tableau> newestResult;
};

}  // namespace bazis
