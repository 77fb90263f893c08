#pragma once

// Uses the window's menu bar as a user does, with the keyboard.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/window/context_menu.h"

namespace testing_support {

// The headless platform leaves a menu that closed the active window of the
// application (though not of the platform), where a real one gives the
// activation back to the window the menu belongs to.
inline void BackToTheWindow(QWidget* window) {
    // The platform's news of the menu's activation comes from its queue.
    QApplication::processEvents();
    const QWidget* active = QApplication::activeWindow();
    if (OpenMenu() || (active && active->isVisible()) || !window->isVisible()) return;
    QApplication::setActiveWindow(window);
    EXPECT_EQ(QApplication::activeWindow(), window);
}

// Opens a menu of window's menu bar with Alt and its letter; the menu, or
// nullptr.
inline QMenu* OpenWithAlt(QWidget* window, Qt::Key letter) {
    BackToTheWindow(window);
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    return OpenMenu();
}

// Chooses the entry of the open menu captioned text, as the arrows and
// Return do; a submenu opens.
inline void ChooseInOpenMenu(QWidget* window, const QString& text) {
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const qsizetype place = Entries(menu).indexOf(text);
    ASSERT_GE(place, 0) << text.toStdString() << " in " << Entries(menu).join(u'|').toStdString();
    menu->setActiveAction(menu->actions().at(place));
    QTest::keyClick(menu, Qt::Key_Return);
    BackToTheWindow(window);
}

// Closes every menu open, innermost first, with Escape, and with one Escape
// more leaves the menu bar, which keeps the keyboard once its last menu
// closes, as a user does.
inline void CloseMenus(QWidget* window) {
    while (QMenu* menu = OpenMenu()) QTest::keyClick(menu, Qt::Key_Escape);
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) QTest::keyClick(bar, Qt::Key_Escape);
    BackToTheWindow(window);
}

}  // namespace testing_support
