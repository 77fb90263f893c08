#pragma once

#include <QDate>

#include <string>
#include <vector>

#include "engine/cell_block.h"
#include "platform/grid/grid_navigation.h"
#include "platform/grid/string_grid.h"
#include "window/history/step_history.h"

// One table of the worked solution: its heading, its cells as the grid
// showed them (row 0 the column labels, column 0 the row labels), the pivots
// chosen in it, marked, and what is said under it.
struct SolutionTable {
    std::string heading;
    bazis::CellBlock cells;
    std::vector<ui::GridCell> pivots;
    std::vector<std::string> sentences;

    bool IsPivot(int col, int row) const;
};

// The whole road of a session as one document, for paper, the clipboard and
// text: a title with the date, the tables oldest first, then the analysis.
struct SolutionDocument {
    std::string title;
    std::string date;
    std::vector<SolutionTable> tables;
    std::string analysisHeading;
    // The analysis of the current table as its box shows it, line by line:
    // the report, then what the box of its linear system says, or the
    // warning when the analysis cannot be done.
    std::vector<std::string> analysis;
};

// The worked solution of steps, oldest first, ending with the table current
// shows; the texts as the grids show them. A failed transformation is said
// under its table; the table it left unchanged is not repeated, so a step
// taken next on it has its pivot marked in that same table. With no step the
// document has the current table alone, as the starting table.
SolutionDocument BuildSolution(const StepHistory& steps, const ui::TStringGrid& current, const QDate& date);

// Every cell inside the grid's counts, labels included, as it shows them.
bazis::CellBlock ShownCells(const ui::TStringGrid& grid);

// A date as the document writes it: "2025. március 14.".
std::string SolutionDate(const QDate& date);
