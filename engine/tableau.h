#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/exact_cell.h"
#include "engine/rational.h"

namespace bazis {

// The table of cell texts the whole program works on: row 0 holds the column
// labels, column 0 the row labels, the rest the coordinates as number texts.
// Cells are addressed (column, row). Beside its text each cell has an exact
// value: by default the decimal number its text spells, or one of its own
// that a step or a typed fraction gave it, or none. Texts and exact values
// outside the current counts stay stored, so lowering a count and raising it
// again shows them once more.
class Tableau {
public:
    // Counts include the header row and column: 1 to 15 basis rows and
    // 1 to 15 vectors give counts of 2 to 16.
    static constexpr int kMaxCount = 16;

    int RowCount() const { return rowCount_; }
    int ColCount() const { return colCount_; }

    // Throw std::out_of_range for a count outside 1 … kMaxCount.
    void SetRowCount(int count);
    void SetColCount(int count);

    // Any address inside kMaxCount × kMaxCount is valid, shown or hidden;
    // one outside throws std::out_of_range.
    const std::string& Cell(int col, int row) const { return cells_[Index(col, row)]; }
    // The cell's exact value becomes its new text's.
    void SetCell(int col, int row, std::string text) {
        const int index = Index(col, row);
        cells_[index] = std::move(text);
        exact_[index] = ExactCell();
    }

    // The cell's own exact value if it has one, else the exact value of its
    // text (ExactValueOfText); std::nullopt when none is known.
    std::optional<Rational> Exact(int col, int row) const;
    // Gives the cell an exact value of its own, or none (std::nullopt), and
    // leaves its text; a value beyond kExactDigitLimit is kept as none.
    void SetExact(int col, int row, std::optional<Rational> value);
    // Whether the cell has an exact value (or none) of its own rather than
    // its text's.
    bool HasOwnExact(int col, int row) const { return !exact_[Index(col, row)].FollowsText(); }

    // The same counts and every shown cell, labels and exact values included;
    // hidden cells of the destination are left as they were.
    void CopyFrom(const Tableau& other);

    // The same counts and every cell, shown or hidden, with the same text and
    // the same exact value, whether its own or its text's.
    friend bool operator==(const Tableau& a, const Tableau& b);

private:
    static int Index(int col, int row);

    int rowCount_ = 2;
    int colCount_ = 2;
    std::array<std::string, kMaxCount * kMaxCount> cells_{};
    std::array<ExactCell, kMaxCount * kMaxCount> exact_{};
};

// Count changes as the spin edits make them: n basis rows (m vectors) give
// RowCount n + 1 (ColCount m + 1), then every row label becomes "e" + r
// (every column label the letter with code 96 + c).
void ChangeRowCount(Tableau& table, int basisRows);
void ChangeColCount(Tableau& table, int vectors);

// Whether a row label says the row's basis vector was exchanged: a label
// shorter than "e1", as a column's is.
inline bool IsExchangedRowLabel(const std::string& label) { return label.size() < 2; }

// "e" + r for a row, the letter with code 96 + c for a column.
std::string RowLabel(int row);
std::string ColumnLabel(int col);

}  // namespace bazis
