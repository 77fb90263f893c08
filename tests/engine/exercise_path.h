#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/exact_text.h"
#include "engine/rational.h"
#include "engine/tableau.h"

namespace bazis {

// The pivot path the program takes through an exercise, in exact arithmetic:
// the first row, top-down, not yet exchanged that has a nonzero value (outside
// the last column for a linear system), pivoted on its first such cell, left
// to right, until no such row is left.
struct ExercisePath {
    // The pivots taken: the rank of the table, of a system the rank of the
    // columns before the right-hand side.
    int steps = 0;
    // A row not exchanged is left with a nonzero right-hand side: the system
    // has no solution.
    bool contradiction = false;
    // The largest numerator (absolute) and denominator met in every table of
    // the path, the first included.
    std::int64_t largestNumerator = 0;
    std::int64_t largestDenominator = 1;
};

inline ExercisePath WalkExercisePath(const Tableau& table, bool linearSystem) {
    const int rows = table.RowCount() - 1;
    const int columns = table.ColCount() - 1;
    std::vector<std::vector<Rational>> cells(rows, std::vector<Rational>(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) cells[r][c] = *ExactValueOfText(table.Cell(c + 1, r + 1));

    ExercisePath path;
    const auto measure = [&] {
        for (const auto& row : cells) {
            for (const Rational& value : row) {
                const std::string text = FractionText(value);
                const std::size_t slash = text.find('/');
                path.largestNumerator = std::max<std::int64_t>(path.largestNumerator, std::llabs(std::stoll(text)));
                if (slash != std::string::npos)
                    path.largestDenominator = std::max<std::int64_t>(path.largestDenominator, std::stoll(text.substr(slash + 1)));
            }
        }
    };
    const int pivotColumns = linearSystem ? columns - 1 : columns;
    std::vector<bool> exchanged(rows, false);
    measure();
    for (;;) {
        int pr = -1, pc = -1;
        for (int r = 0; r < rows && pr < 0; ++r) {
            if (exchanged[r]) continue;
            for (int c = 0; c < pivotColumns; ++c) {
                if (!cells[r][c].IsZero()) {
                    pr = r;
                    pc = c;
                    break;
                }
            }
        }
        if (pr < 0) break;
        const Rational pivot = cells[pr][pc];
        for (int r = 0; r < rows; ++r) {
            if (r == pr) continue;
            const Rational factor = cells[r][pc] / pivot;
            for (int c = 0; c < columns; ++c) cells[r][c] = cells[r][c] - cells[pr][c] * factor;
        }
        for (int c = 0; c < columns; ++c) cells[pr][c] = cells[pr][c] / pivot;
        exchanged[pr] = true;
        ++path.steps;
        measure();
    }
    for (int r = 0; r < rows; ++r)
        if (!exchanged[r] && linearSystem && !cells[r][columns - 1].IsZero()) path.contradiction = true;
    return path;
}

}  // namespace bazis
