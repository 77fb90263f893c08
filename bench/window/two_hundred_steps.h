#pragma once

// A work of 200 steps on 15 × 15 tables of two-digit integers, with the exact
// values the steps leave, for the benchmarks and tests of whole works.

#include <string>

#include "engine/pivot.h"
#include "engine/tableau.h"
#include "files/work.h"

namespace bazis {

inline constexpr int kTwoHundredStepsSize = 15;
inline constexpr int kTwoHundredSteps = 200;

// A new exercise of two-digit integers, with the labels the spin edits write.
inline void NewExercise(Tableau& table, int exercise) {
    ChangeRowCount(table, kTwoHundredStepsSize);
    ChangeColCount(table, kTwoHundredStepsSize);
    for (int r = 1; r <= kTwoHundredStepsSize; ++r)
        for (int c = 1; c <= kTwoHundredStepsSize; ++c)
            table.SetCell(c, r, std::to_string(10 + (7 * c + 3 * r * r + c * r + 11 * exercise) % 90));
}

// Exercises as a student works through them, one after another: in each the
// first cell, in a turning order of columns, that is accepted as a pivot,
// until every row has entered the basis; then the next exercise is typed in.
// Every cell of a step's table has an exact fraction of its own.
inline Work TwoHundredSteps() {
    Tableau table;
    int exercise = 0;
    NewExercise(table, exercise);
    Work work;
    bool follows = false;
    while (static_cast<int>(work.steps.size()) < kTwoHundredSteps) {
        bool stepped = false;
        for (int r = 1; r <= kTwoHundredStepsSize && !stepped; ++r) {
            for (int k = 0; k < kTwoHundredStepsSize && !stepped; ++k) {
                const int c = 1 + (k + 7 * static_cast<int>(work.steps.size())) % kTwoHundredStepsSize;
                if (CheckPivotCandidate(table, c, r)) continue;
                work.steps.push_back({table, c, r, follows, true});
                TransformTable(table);
                RelabelPivotRow(table, c, r);
                stepped = follows = true;
            }
        }
        if (!stepped) {
            NewExercise(table, ++exercise);
            follows = false;
        }
    }
    work.table = table;
    work.newestResult = table;
    work.pivotMode = true;
    return work;
}

}  // namespace bazis
