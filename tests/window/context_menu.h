#pragma once

// Reads and uses a grid's context menu as a user does.

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/grid/string_grid.h"

namespace testing_support {

inline QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The entries of the open menu, a disabled one marked, a separator as "".
inline QStringList Entries(QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (tiltva)"));
    return entries;
}

// The grid's own entries, before the window's commands.
inline QStringList GridEntries(QMenu* menu) {
    const QStringList entries = Entries(menu);
    return entries.mid(0, entries.indexOf(QString()));
}

// The window's commands, after the grid's own entries.
inline QStringList CommandEntries(QMenu* menu) {
    const QStringList entries = Entries(menu);
    const qsizetype separator = entries.indexOf(QString());
    return separator < 0 ? QStringList() : entries.mid(separator + 1);
}

// Presses the keys that choose the menu's entry number n (from 1, separators
// and disabled entries not counted).
inline void PressEntry(QMenu* menu, int n) {
    for (int i = 0; i < n; ++i) QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Chooses the entry with the keyboard and lets the choice run: a window
// command runs from the event loop, once the menu has finished with the choice.
inline void Choose(QMenu* menu, int n) {
    PressEntry(menu, n);
    QCoreApplication::processEvents();
}

// The number of the entry captioned text, as Choose and PressEntry take it.
inline int EntryNumber(QMenu* menu, const QString& text) {
    int n = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled()) continue;
        ++n;
        if (action->text() == text) return n;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return 0;
}

inline void Choose(QMenu* menu, const QString& text) { Choose(menu, EntryNumber(menu, text)); }

// A real right click on a data cell, through the window, as the platform delivers it.
inline void RightClick(QWidget* form, ui::TStringGrid* grid, int col, int row) {
    const QPoint at = grid->visualRect(grid->IndexOf({col, row})).center();
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, grid->viewport()->mapTo(form, at));
}

}  // namespace testing_support
