#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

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

// Sets the commands added from now on apart from those before them with a
// line in the context menus.
void BeginWindowCommandGroup(TForm1& form);
