#pragma once

#include <QWidget>

#include <string>

#include "platform/string_grid.h"

// The name of the history grid at the given place, counting from the oldest
// (1): the table before that step.
std::string HistoryGridName(int place);

// What a history grid says of its step: the column and row labels of its
// current cell, the pivot of that step (a line's number where it has no label).
std::string PivotDescription(const ui::TStringGrid& grid);

// Keeps the grids directly in area named by their place, oldest first, as they
// come and go, and describes each one by its pivot once it is in place.
void NameHistoryGrids(QWidget* area);
