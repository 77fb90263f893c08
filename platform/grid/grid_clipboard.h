#pragma once

#include <functional>

#include "engine/cell_block.h"
#include "platform/grid/grid_navigation.h"

namespace ui {

class TStringGrid;

using bazis::CellBlock;

// Gives a grid the clipboard, as every grid has it. Ctrl+C and the context
// menu's "Másolás" copy the selected data cells (the current cell when nothing
// more is selected); "Teljes tábla másolása" copies the whole table with its
// labels, the header cell empty. Each copy goes on the clipboard as
// tab-separated text and as an HTML table, the texts as the grid shows them.
// The context menu opens on the right button, the Menu key and Shift+F10;
// under its own entries it offers the actions of the grid's window
// (QWidget::addAction on the window), in the order they were added, as
// entries of the menu's own (see AddCommandEntries).
// While the grid has goEditing, Delete clears the selected data cells that
// take typing (TStringGrid::ClearCells). The grid installs this on itself.
void InstallGridClipboard(TStringGrid* grid);

// What the grid does with the clipboard's text (read as a block, no rows when
// the clipboard holds no text) on Ctrl+V and the context menu's
// "Beillesztés", which a grid shows once it has a paste: at is the top-left
// cell of the selection (the current cell when only it is selected). Asked
// only while the grid has goEditing; it runs as an event handler (see
// RunHandler). A grid with a paste pastes into an open cell editor one cell
// only, without the line end after it; a block closes the editor as Escape
// does, dropping what was typed, and is asked for as outside the editor. The
// editor's context menu is then the grid's, whose "Másolás" and "Beillesztés"
// do what their keys do in the editor.
using GridPaste = std::function<void(const CellBlock& block, GridCell at)>;
void SetGridPaste(TStringGrid* grid, GridPaste paste);

}  // namespace ui
