#pragma once

#include <array>
#include <string>

namespace bazis {

// The table of cell texts the whole program works on: row 0 holds the column
// labels, column 0 the row labels, the rest the coordinates as number texts.
// Cells are addressed (column, row). Texts outside the current counts stay
// stored, so lowering a count and raising it again shows them once more.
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
    void SetCell(int col, int row, std::string text) { cells_[Index(col, row)] = std::move(text); }

    // The same counts and every shown cell, labels included; hidden texts of
    // the destination are left as they were.
    void CopyFrom(const Tableau& other);

private:
    static int Index(int col, int row);

    int rowCount_ = 2;
    int colCount_ = 2;
    std::array<std::string, kMaxCount * kMaxCount> cells_{};
};

// Count changes as the spin edits make them: n basis rows (m vectors) give
// RowCount n + 1 (ColCount m + 1), then every row label becomes "e" + r
// (every column label the letter with code 96 + c).
void ChangeRowCount(Tableau& table, int basisRows);
void ChangeColCount(Tableau& table, int vectors);

// "e" + r for a row, the letter with code 96 + c for a column.
std::string RowLabel(int row);
std::string ColumnLabel(int col);

}  // namespace bazis
