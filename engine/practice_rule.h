#pragma once

#include <optional>
#include <string>

#include "engine/tableau.h"

namespace bazis {

// The rule by which a step computes the data cell (col, row) around the pivot
// (pivotCol, pivotRow), all in grid coordinates of the table before the step,
// written with that table's exact values as FractionText writes them, every
// operand after the first that is negative in parentheses; the operators
// " − ", " · " and " / ". In the pivot row the cell divided by the pivot,
// "A főelem sora: 3 / (-6)"; elsewhere the rectangle rule, the cell less its
// row's entry in the pivot column times its column's entry in the pivot row
// over the pivot, "Téglalapszabály: -5 − (-2) · 3 / 6". std::nullopt for a
// cell of the pivot column, which the step sets to 0 or 1, and where a value
// the rule uses has no exact value.
std::optional<std::string> CellRule(const Tableau& before, int pivotCol, int pivotRow, int col, int row);

}  // namespace bazis
