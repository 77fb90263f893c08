#pragma once

#include <array>
#include <string>

#include "engine/practice_figures.h"
#include "engine/tableau.h"
#include "platform/grid/grid_navigation.h"

// The table a student fills in for one pivot step in practice mode, the model
// of the practice room: the table before the step and the program's own
// result of it, which every committed text is checked against; what each
// data cell shows and how it stands; the figures so far. Cells in grid
// coordinates.
class PracticeTable {
public:
    enum class CellState {
        // Filled by the program from the start: the pivot column, and a cell
        // whose exact value is not known.
        Given,
        Empty,
        Right,
        Wrong,
        // Filled by the program when asked ("A tábla kitöltése").
        Shown,
    };

    // Starts the table of the step on pivot of before, whose own result is
    // result; cellBefore was the grid's current cell before the step was
    // asked for. Every cell to fill is empty.
    void Begin(const bazis::Tableau& before, const bazis::Tableau& result, ui::GridCell pivot,
               ui::GridCell cellBefore);
    // Forgets the table: none is being filled.
    void End();
    bool Filling() const { return filling_; }

    const bazis::Tableau& Before() const { return before_; }
    const bazis::Tableau& Result() const { return result_; }
    ui::GridCell Pivot() const { return pivot_; }
    ui::GridCell CellBefore() const { return cellBefore_; }

    CellState State(ui::GridCell cell) const { return At(cell).state; }
    // Whether the cell is one to fill, rather than given.
    bool Takes(ui::GridCell cell) const { return State(cell) != CellState::Given; }
    // What the cell shows: the text last committed to it as it was typed, or
    // the program's text where the program filled it.
    const std::string& Text(ui::GridCell cell) const;

    // A text committed to a cell to fill, checked against its exact value;
    // a blank one leaves it empty. The first text committed to a cell that
    // is not blank counts for the figures. Nothing while no table is being
    // filled, and for a given cell.
    void Commit(ui::GridCell cell, std::string text);
    // One request for help.
    void CountHelp() { ++helps_; }
    // Fills every cell to fill that is not right with the program's value.
    void ShowRemaining();

    // The cells to fill that are neither right nor shown.
    int Remaining() const;
    // Whether a table is being filled and every cell of it is right or shown.
    bool Complete() const { return filling_ && Remaining() == 0; }
    bazis::PracticeFigures Figures() const;

private:
    struct Cell {
        CellState state = CellState::Given;
        std::string text;
        bool committed = false;
        bool firstRight = false;
    };

    Cell& At(ui::GridCell cell) { return cells_[cell.row * bazis::Tableau::kMaxCount + cell.col]; }
    const Cell& At(ui::GridCell cell) const { return cells_[cell.row * bazis::Tableau::kMaxCount + cell.col]; }
    bool Inside(ui::GridCell cell) const;

    bool filling_ = false;
    bazis::Tableau before_;
    bazis::Tableau result_;
    ui::GridCell pivot_;
    ui::GridCell cellBefore_;
    std::array<Cell, bazis::Tableau::kMaxCount * bazis::Tableau::kMaxCount> cells_{};
    int helps_ = 0;
};

// The practice of the one main window.
extern PracticeTable Practice;
