#include "platform/menus/command_entries.h"

#include <QAction>
#include <QMenu>

namespace ui {

namespace {

void Present(QAction& entry, const QAction& command) {
    entry.setSeparator(command.isSeparator());
    entry.setText(command.text());
    entry.setIcon(command.icon());
    // Shown beside the text only: a context menu's entries take no keys, the
    // command's own key works as it always does.
    entry.setShortcut(command.shortcut());
    entry.setCheckable(command.isCheckable());
    entry.setChecked(command.isChecked());
    entry.setEnabled(command.isEnabled());
    entry.setVisible(command.isVisible());
}

}  // namespace

// Entries of the menu's own, for two reasons. Qt goes on using a menu after
// its chosen entry's trigger has returned, and a command may delete the menu
// meanwhile: its dialog takes the focus from the cell editor the menu belongs
// to, which closes in the dialog's event loop, or opening work removes the
// history grid the menu belongs to. The menu's last writes then went to freed
// memory and released its guard on the command a second time, until Qt took
// the command for one a shared pointer owns. So the command runs from the
// event loop, after the menu. And Qt's accessibility makes one interface per
// action, for the first menu that shows it: a command in a later menu was an
// item of a menu already gone, which screen readers are not told of.
void AddCommandEntries(QMenu& menu, const QList<QAction*>& commands) {
    for (QAction* command : commands) {
        auto* entry = new QAction(&menu);
        Present(*entry, *command);
        QObject::connect(command, &QAction::changed, entry, [entry, command] { Present(*entry, *command); });
        QObject::connect(entry, &QAction::triggered, command,
                         [command] { QMetaObject::invokeMethod(command, &QAction::trigger, Qt::QueuedConnection); });
        menu.addAction(entry);
    }
}

}  // namespace ui
