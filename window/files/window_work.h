#pragma once

#include "files/work.h"

class TForm1;

// The window's whole work as a work file keeps it: the main table's store,
// the mode, every step of the history with the table before it and its
// practice figures, and the exercise it is, if it is one. While a table is
// being filled, the work is the table before it, with its step not taken.
bazis::Work WorkOfWindow(const TForm1& form);

// Replaces the window's work with work, as if the user had made its steps:
// the main table and the spin edits showing its counts (no label is
// rewritten), the history grids in order with their pivots marked, the mode
// as the mode button sets it, the exercise it is. The spreadsheet export is
// left as it is.
void ShowWork(TForm1& form, bazis::Work work);
