#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/tableau.h"

namespace bazis {

// The pivot of the last accepted candidate, zero-based in the numeric table;
// kept for the whole run.
extern std::uint8_t PivotRow;
extern std::uint8_t PivotCol;

// Checks the data cell (col, row) as a pivot: std::nullopt when accepted
// (PivotRow and PivotCol are then set), else the warning to show. A cell
// whose text reads as zero, or whose exact value is known to be zero, is
// refused as a zero pivot. A cell that holds no number throws ConversionError.
std::optional<std::string> CheckPivotCandidate(const Tableau& table, int col, int row);

// Rewrites every data cell around (PivotRow, PivotCol): the texts from
// single-precision values, the exact values by ExactStep. Throws
// ConversionError or FloatingPointError, and then no cell has been written.
void TransformTable(Tableau& table);

// The row label of row := the column label of col.
void RelabelPivotRow(Tableau& table, int col, int row);

// The whole step on the data cell (col, row) that CheckPivotCandidate has
// just accepted: TransformTable, then RelabelPivotRow. A failure throws as
// TransformTable does, and the table is left as it was.
void TakeStep(Tableau& table, int col, int row);

}  // namespace bazis
