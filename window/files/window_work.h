#pragma once

#include "files/work.h"
#include "window/history/step_history.h"

class TForm1;

// The window's whole work as a work file keeps it: the main table's store,
// the mode, every step of the history with the table before it and its
// practice figures, and the exercise it is, if it is one. While a table is
// being filled, the work is the table before it, with its step not taken.
bazis::Work WorkOfWindow(const TForm1& form);

// The same work in parts, for one who keeps the steps apart: the window's
// work without its steps, as it stands (a table being filled in place, and
// its step's result as the newest), and each step as the work keeps it.
// TakeBackNewestStep then makes the work of a table being filled whole.
bazis::Work WindowWorkWithoutSteps(const TForm1& form);
bazis::WorkStep WorkStepOf(const StepHistory::Step& step);

// The work as it was before its newest step, as taking that step back
// would leave it.
void TakeBackNewestStep(bazis::Work& work);

// Replaces the window's work with work, as if the user had made its steps:
// the main table and the spin edits showing its counts (no label is
// rewritten), the history grids in order with their pivots marked, the mode
// as the mode button sets it, the exercise it is. The spreadsheet export is
// left as it is.
void ShowWork(TForm1& form, bazis::Work work);
