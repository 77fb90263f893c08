#pragma once

#include <string>

#include "engine/tableau.h"
#include "platform/grid/cell_view.h"
#include "platform/grid/string_grid.h"

class TForm1;

// Whether the window shows its tables in the exact view (see
// ExactValuesView) rather than in the program's view; false as the window
// starts. Every table of the window, main and history grids alike, is shown
// in the one view.
extern bool ExactValuesShown;

// The view the window's tables are shown in now.
const ui::CellView& WindowCellView();

// Shows grid as the window shows its tables, now and until the view is
// switched; for a grid the window has just been given.
void ShowAsTheWindowDoes(ui::TStringGrid& grid);

// Gives a data cell of table a text typed or pasted in the view shown now:
// in the exact view a fraction is held exactly. Throws FloatingPointError for
// a fraction too large for single, leaving table as it was.
void EnterCellText(bazis::Tableau& table, int col, int row, const std::string& text);

// Ctrl+T, and the checkable entry "Pontos értékek (törtek)" of every grid's
// context menu, switch the window between the program's view and the exact
// view. The view changes nothing of the tables: their texts, labels and
// counts, what a step computes and what goes into the spreadsheet stay as
// they are. A grid that another room shows in a view of its own keeps it
// through a switch. Installed once, from the form's constructor, which
// starts in the program's view.
void InstallExactView(TForm1& form);

// Shows the window's tables in the exact view or in the program's, as that
// command would.
void ShowExactView(TForm1& form, bool exact);
