#pragma once

#include <functional>

#include "engine/cell_block.h"
#include "platform/grid/grid_navigation.h"

class QAction;
class QWidget;

namespace ui {

class TStringGrid;

using bazis::CellBlock;

// Gives a grid the clipboard, as every grid has it. Ctrl+C and the context
// menu's "Másolás" copy the selected data cells (the current cell when nothing
// more is selected); "Teljes tábla másolása" copies the whole table with its
// labels, the header cell empty. Each copy goes on the clipboard as
// tab-separated text and as an HTML table, the texts as the grid shows them.
// The context menu opens on the right button, the Menu key and Shift+F10; it
// offers the clipboard commands of the grid's window (see ClipboardCommands)
// and under them the actions of the window (QWidget::addAction on the
// window), in the order they were added, all as entries of the menu's own
// (see AddCommandEntries).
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

// The clipboard's commands of a window, each one object for every grid's
// context menu and whatever else offers them (a menu bar), so that a menu
// shows its state wherever it is: "Másolás", "Teljes tábla másolása" and
// "Beillesztés" (which a grid's context menu offers once the grid has a
// paste). They act on the window's grid that last had the focus or opened
// its context menu, as Ctrl+C and Ctrl+V do in it; with a cell editor open
// there, "Másolás" and "Beillesztés" do what their keys do in the editor.
// Their enabled states follow the focus, and a context menu brings them up to
// date as it opens; another menu does so with UpdateClipboardCommands. They
// show Ctrl+C and Ctrl+V beside their texts and leave those keys to the grid
// and the editor.
struct ClipboardCommands {
    QAction* copy;
    QAction* copyWholeTable;
    QAction* paste;
};
ClipboardCommands WindowClipboardCommands(QWidget& window);

// Enables each of the window's clipboard commands when its grid can do it now.
void UpdateClipboardCommands(QWidget& window);

}  // namespace ui
