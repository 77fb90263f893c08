#pragma once

// Works of many steps on tables of two-digit integers, with the exact values
// the steps leave, for the benchmarks and tests of whole works.

#include <string>

#include "engine/pivot.h"
#include "engine/tableau.h"
#include "files/work.h"

namespace bazis {

inline constexpr int kTwoHundredStepsSize = 15;
inline constexpr int kTwoHundredSteps = 200;

// A new table of size × size two-digit integers, the number-th of a run,
// with the labels the spin edits write.
inline void TypeTwoDigitTable(Tableau& table, int size, int number) {
    ChangeRowCount(table, size);
    ChangeColCount(table, size);
    for (int r = 1; r <= size; ++r)
        for (int c = 1; c <= size; ++c)
            table.SetCell(c, r, std::to_string(10 + (7 * c + 3 * r * r + c * r + 11 * number) % 90));
}

// Tables of size × size as a student works through them, one after another,
// until the work has the given number of steps: in each the first cell, in
// a turning order of columns, that is accepted as a pivot, until every row
// has entered the basis; then the next table is typed in. Every cell of a
// step's table has an exact fraction of its own.
inline Work WorkedSteps(int size, int steps) {
    Tableau table;
    int number = 0;
    TypeTwoDigitTable(table, size, number);
    Work work;
    bool follows = false;
    while (static_cast<int>(work.steps.size()) < steps) {
        bool stepped = false;
        for (int r = 1; r <= size && !stepped; ++r) {
            for (int k = 0; k < size && !stepped; ++k) {
                const int c = 1 + (k + 7 * static_cast<int>(work.steps.size())) % size;
                if (CheckPivotCandidate(table, c, r)) continue;
                work.steps.push_back({table, c, r, follows, true});
                TransformTable(table);
                RelabelPivotRow(table, c, r);
                stepped = follows = true;
            }
        }
        if (!stepped) {
            TypeTwoDigitTable(table, size, ++number);
            follows = false;
        }
    }
    work.table = table;
    work.newestResult = table;
    work.pivotMode = true;
    return work;
}

// 200 steps of 15 × 15.
inline Work TwoHundredSteps() { return WorkedSteps(kTwoHundredStepsSize, kTwoHundredSteps); }

}  // namespace bazis
