#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

#include "window/menus/menu_bar.h"

class QAction;
class TForm1;

// A command of the window's own, beside what its controls do: its key works
// anywhere in the window, in an open cell editor too, over the editor's own
// binding of that key, and every grid of the window, the history grids
// included, offers it in its context menu under the grid's own entries, in
// the order the commands were added; chosen there, it runs once the menu has
// closed. It runs as an event handler: an error it raises is shown once it
// has ended. The caller may make it checkable, or disable it: every menu
// shows its state.
QAction* AddWindowCommand(TForm1& form, const QString& text, const QKeySequence& key, std::function<void()> run);

// The same, and shown in the menu bar at entry (see PlaceInMenuBar): how
// every command of the program is added.
QAction* AddWindowCommand(TForm1& form, const QString& text, const QKeySequence& key, std::function<void()> run,
                          MenuEntry entry);

// A command of the menu bar alone, at entry: no context menu offers it. Its
// key works anywhere in the window, but a control's own binding of that key
// keeps it (in an open cell editor Ctrl+Z undoes the typing). It runs as an
// event handler, as a window command does.
QAction* AddMenuBarCommand(TForm1& form, const QString& text, const QKeySequence& key, std::function<void()> run,
                           MenuEntry entry);

// Sets the commands added from now on apart from those before them with a
// line in the context menus.
void BeginWindowCommandGroup(TForm1& form);
