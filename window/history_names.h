#pragma once

#include <string>

#include "platform/string_grid.h"

// The name of the history grid at the given place, counting from the oldest
// (1): the table before that step.
std::string HistoryGridName(int place);

// What a history grid says of its step: the column and row labels of its
// current cell, the pivot of that step (a line's number where it has no label).
std::string PivotDescription(const ui::TStringGrid& grid);

// Names a new history grid for assistive tools by its place and describes it
// by its pivot, its current cell. Only the newest grid ever goes, so the
// places of the others never change.
void NameHistoryGrid(ui::TStringGrid& grid, int place);
