#pragma once

#include <QList>

class QAction;
class QMenu;

namespace ui {

// Adds to the menu an entry of its own for each command, in their order: it
// shows the command's text, key, check mark, enabled state and visibility
// (a separator as a separator), follows their changes while the menu lives,
// and choosing it triggers the command once the menu has finished handling
// the choice. The command stays the one object that holds its state, for any
// number of menus; the entries go with the menu. For a menu that pops up on
// its own, as a context menu does: Qt takes no key of its entries, so the
// command's own key is the one that works.
void AddCommandEntries(QMenu& menu, const QList<QAction*>& commands);

}  // namespace ui
