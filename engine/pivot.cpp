#include "engine/pivot.h"

#include <array>
#include <stdexcept>

#include "engine/errors.h"
#include "engine/exact_step.h"
#include "engine/fp_fault.h"
#include "engine/number_text.h"

namespace bazis {

std::uint8_t PivotRow = 0;
std::uint8_t PivotCol = 0;

namespace {

constexpr int kMaxSize = Tableau::kMaxCount - 1;

// The numbers of one step, rows of single-precision values.
using WorkingMatrix = std::array<std::array<float, kMaxSize>, kMaxSize>;

void CheckDataCell(const Tableau& table, int col, int row) {
    if (col < 1 || col >= table.ColCount() || row < 1 || row >= table.RowCount()) {
        throw std::out_of_range("pivot (" + std::to_string(col) + ", " + std::to_string(row) +
                                ") is not a data cell");
    }
}

// W[i][j] − (W[p][j] × W[i][q]) / W[p][q]: product, quotient, difference,
// each rounded to extended, in this order.
long double Eliminated(float value, float pivotRowValue, float pivotColValue, float pivot) {
    const long double product = static_cast<long double>(pivotRowValue) * pivotColValue;
    const long double quotient = product / pivot;
    return value - quotient;
}

// Cells j ≠ skip of one row from cell(j), the flags read once for the row.
// After a failure the row is computed again one cell at a time, so that the
// failure raised is the first in cell order.
template <typename Cell>
void FillRow(std::array<float, kMaxSize>& row, int count, int skip, const Cell& cell) {
    std::array<float, kMaxSize> values;
    bool clean = true;
    try {
        for (int j = 0; j < count; ++j) {
            if (j != skip) values[j] = NarrowToSingle(cell(j));
        }
        clean = !FloatingPointFaultRaised();
    } catch (const ConversionError&) {
        clean = false;
    }
    if (!clean) {
        ClearFloatingPointFlags();
        for (int j = 0; j < count; ++j) {
            if (j != skip) values[j] = RoundToSingle(cell(j));
        }
    }
    for (int j = 0; j < count; ++j) {
        if (j != skip) row[j] = values[j];
    }
}

}  // namespace

std::optional<std::string> CheckPivotCandidate(const Tableau& table, int col, int row) {
    CheckDataCell(table, col, row);
    // The cell comes first, so a row already exchanged still reports a zero
    // or a text that is not a number. A rounding remainder of an exact zero
    // is a zero too: dividing by it would make the table plainly wrong.
    const std::optional<Rational> exact = table.Exact(col, row);
    if (ParseNumber(table.Cell(col, row)) == 0 || (exact && exact->IsZero())) return "Főelem nem lehet nulla!";
    if (IsExchangedRowLabel(table.Cell(0, row))) return "A választott vektor már bázisban van!";
    PivotRow = static_cast<std::uint8_t>(row - 1);
    PivotCol = static_cast<std::uint8_t>(col - 1);
    return std::nullopt;
}

void TransformTable(Tableau& table) {
    const int n = table.RowCount() - 1;
    const int m = table.ColCount() - 1;
    const int p = PivotRow;
    const int q = PivotCol;
    CheckDataCell(table, q + 1, p + 1);

    ClearFloatingPointFlags();
    WorkingMatrix w;
    constexpr int kNoSkip = -1;
    for (int i = 0; i < n; ++i) {
        FillRow(w[i], m, kNoSkip, [&](int j) { return ParseNumber(table.Cell(j + 1, i + 1)); });
    }
    // The pivot row and column change only after the elimination, which
    // therefore reads their old values.
    for (int i = 0; i < n; ++i) {
        if (i == p) continue;
        FillRow(w[i], m, q, [&](int j) { return Eliminated(w[i][j], w[p][j], w[i][q], w[p][q]); });
    }
    for (int i = 0; i < n; ++i) {
        if (i != p) w[i][q] = 0;
    }
    FillRow(w[p], m, q, [&](int j) { return static_cast<long double>(w[p][j]) / w[p][q]; });
    w[p][q] = 1;

    // Format every cell and compute every exact value before writing any, so
    // a failure leaves the table as it was.
    std::array<std::string, kMaxSize * kMaxSize> texts;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) texts[i * m + j] = FormatNumber(w[i][j]);
    }
    ExactValues exact = ExactStep(table, p, q);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            table.SetCell(j + 1, i + 1, std::move(texts[i * m + j]));
            table.SetExact(j + 1, i + 1, std::move(exact[i * m + j]));
        }
    }
}

void RelabelPivotRow(Tableau& table, int col, int row) { table.SetCell(0, row, table.Cell(col, 0)); }

}  // namespace bazis
