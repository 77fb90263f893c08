#pragma once

#include "files/work.h"
#include "window/history/step_history.h"

class TForm1;

// The window's whole work as a work file keeps it: the main table's store,
// the mode, and every step of the history with the table before it; only
// those from the step at index fromStep on (up to the step count), for one
// who holds the others.
bazis::Work WorkOfWindow(const TForm1& form, int fromStep = 0);

// One step of the history as the work keeps it.
bazis::WorkStep WorkStepOf(const StepHistory::Step& step);

// Replaces the window's work with work, as if the user had made its steps:
// the main table and the spin edits showing its counts (no label is
// rewritten), the history grids in order with their pivots marked, the mode
// as the mode button sets it. The spreadsheet export is left as it is.
void ShowWork(TForm1& form, bazis::Work work);
