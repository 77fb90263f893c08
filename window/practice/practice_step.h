#pragma once

#include <optional>

#include "platform/grid/grid_navigation.h"

class TForm1;

// A pivot step in practice mode: instead of the new table the main grid shows
// the table to fill in, and the step completes once every cell of it is
// right. Meanwhile the grid takes typing in the cells to fill, a click or key
// takes no step, and the controls that would change the table or take it
// elsewhere (the count spin edits, the mode button, the analysis and the two
// spreadsheet controls) are disabled.

// Whether a table is being filled.
bool PracticeFilling();

// Begins the step on pivot, which CheckPivotCandidate has accepted and whose
// table before is in the newest history grid: the main grid shows the table
// the step leaves, with its labels and pivot column, every other cell whose
// exact value is known empty, to fill. A transformation that fails throws
// before anything changed, as a failed step does. A step with no cell to fill
// completes at once.
void BeginPractice(TForm1& form, ui::GridCell pivot);

// Runs after each text committed to the table being filled: the status line
// says how many cells are left, and once none is, the step completes as soon
// as the input that committed the text has been handled (a click elsewhere
// or an arrow key commits, and must not take the next step too).
void AfterPracticeCommit(TForm1& form);

// Completes the step whose table is being filled, when every cell of it is
// right or shown: the table becomes exactly what the program's step leaves,
// the step is recorded in the history with its figures, the controls come
// back and the status line gives the figures.
void CompletePractice(TForm1& form);

// Ends the table being filled, if one is, as its step is taken back or the
// work replaced: the main grid shows the window's view and no longer takes
// typing, the controls come back. The status line is emptied either way.
// Returns the cell that was current before the step was asked for, while a
// table was being filled.
std::optional<ui::GridCell> LeavePractice(TForm1& form);
