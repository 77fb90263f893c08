/*
 * Holds the one practice table. Begin copies both tables and marks the cells to fill, Commit
 * judges each typed text against its cell's exact value, ShowRemaining fills what is still open,
 * and Remaining and Figures read the states back. Cells sit in a fixed kMaxCount × kMaxCount array
 * indexed by grid row and column; row 0 and column 0 are labels, are never visited, and stay
 * Given.
 */
#include "window/practice/practice_table.h"

#include <optional>
#include <utility>

#include "engine/practice_answer.h"

PracticeTable Practice;

namespace {

// True for an empty text or one of spaces only, so clearing a cell makes it Empty again rather
// than judging it.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void PracticeTable::Begin(const bazis::Tableau& before, const bazis::Tableau& result, ui::GridCell pivot,
                          ui::GridCell cellBefore) {
    filling_ = true;
    before_ = before;
    result_ = result;
    pivot_ = pivot;
    cellBefore_ = cellBefore;
    helps_ = 0;
    // Resetting first makes every cell Given with no text, including any cell outside this table
    // that an earlier, larger table used.
    cells_.fill({});
    for (int row = 1; row < result.RowCount(); ++row) {
        for (int col = 1; col < result.ColCount(); ++col) {
            Cell& cell = At({col, row});
            // A cell is to fill only if it is off the pivot column and its exact value is known.
            // Commit relies on this, since it reads that exact value without checking it.
            if (col != pivot.col && result.Exact(col, row)) {
                cell.state = CellState::Empty;
            } else {
                cell.text = result.Cell(col, row);
            }
        }
    }
}

void PracticeTable::End() {
    filling_ = false;
    cells_.fill({});
}

const std::string& PracticeTable::Text(ui::GridCell cell) const { return At(cell).text; }

bool PracticeTable::Inside(ui::GridCell cell) const {
    return cell.col > 0 && cell.row > 0 && cell.col < result_.ColCount() && cell.row < result_.RowCount();
}

void PracticeTable::Commit(ui::GridCell at, std::string text) {
    if (!filling_ || !Inside(at) || !Takes(at)) return;
    Cell& cell = At(at);
    if (Blank(text)) {
        cell.state = CellState::Empty;
    } else {
        const bool right = bazis::IsRightAnswer(text, *result_.Exact(at.col, at.row));
        cell.state = right ? CellState::Right : CellState::Wrong;
        // exchange sets committed and returns its old value, so only the first non-blank text
        // fixes firstRight. A wrong 5, then a clear, then the right value leaves the cell Right
        // but firstRight false.
        if (!std::exchange(cell.committed, true)) cell.firstRight = right;
    }
    cell.text = std::move(text);
}

void PracticeTable::ShowRemaining() {
    if (!filling_) return;
    for (int row = 1; row < result_.RowCount(); ++row) {
        for (int col = 1; col < result_.ColCount(); ++col) {
            Cell& cell = At({col, row});
            if (cell.state == CellState::Empty || cell.state == CellState::Wrong) {
                cell.state = CellState::Shown;
                cell.text = result_.Cell(col, row);
            }
        }
    }
}

int PracticeTable::Remaining() const {
    int remaining = 0;
    // Given cells never count, including those outside the table.
    for (const Cell& cell : cells_) remaining += cell.state == CellState::Empty || cell.state == CellState::Wrong;
    return remaining;
}

bazis::PracticeFigures PracticeTable::Figures() const {
    bazis::PracticeFigures figures;
    figures.helps = helps_;
    for (const Cell& cell : cells_) {
        if (cell.state == CellState::Given) continue;
        ++figures.cells;
        figures.firstRight += cell.firstRight;
        figures.shown += cell.state == CellState::Shown;
    }
    return figures;
}
