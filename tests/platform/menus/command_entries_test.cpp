#include "platform/menus/command_entries.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Three commands of a window, as the grids' context menus offer them.
struct Commands {
    Commands() {
        exact.setCheckable(true);
        line.setSeparator(true);
        save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        save.setEnabled(false);
    }
    QList<QAction*> All() { return {&exact, &line, &save}; }
    QAction exact{QStringLiteral("Pontos értékek (törtek)")};
    QAction line;
    QAction save{QStringLiteral("Mentés")};
};

// Text, key, check mark and enabled state of each entry; a separator as "-".
QStringList Shown(const QMenu& menu) {
    QStringList shown;
    for (const QAction* entry : menu.actions()) {
        if (entry->isSeparator()) {
            shown << QStringLiteral("-");
            continue;
        }
        shown << entry->text() + QLatin1Char('|') + entry->shortcut().toString() + QLatin1Char('|') +
                     (entry->isCheckable() ? (entry->isChecked() ? "checked" : "unchecked") : "") + QLatin1Char('|') +
                     (entry->isEnabled() ? "enabled" : "disabled");
    }
    return shown;
}

TEST(CommandEntries, EveryMenuShowsTheCommandsAsTheyAreAndFollowsTheirChanges) {
    Commands commands;
    QMenu first;
    QMenu second;
    ui::AddCommandEntries(first, commands.All());
    ui::AddCommandEntries(second, commands.All());
    const QStringList before{QStringLiteral("Pontos értékek (törtek)||unchecked|enabled"), QStringLiteral("-"),
                             QStringLiteral("Mentés|Ctrl+S||disabled")};
    EXPECT_EQ(Shown(first), before);
    EXPECT_EQ(Shown(second), before);

    commands.exact.setChecked(true);
    commands.save.setEnabled(true);
    const QStringList after{QStringLiteral("Pontos értékek (törtek)||checked|enabled"), QStringLiteral("-"),
                            QStringLiteral("Mentés|Ctrl+S||enabled")};
    EXPECT_EQ(Shown(first), after);
    EXPECT_EQ(Shown(second), after);
}

// Qt goes on using the menu after the entry's trigger has returned.
TEST(CommandEntries, ChoosingAnEntryTriggersItsCommandOnceTheMenuHasFinishedWithTheChoice) {
    Commands commands;
    int triggered = 0;
    QObject::connect(&commands.exact, &QAction::triggered, [&triggered] { ++triggered; });
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ui::AddCommandEntries(*menu, commands.All());
    menu->popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(triggered, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered, 1);
    // The command holds the state, toggled once.
    EXPECT_TRUE(commands.exact.isChecked());
}

// Qt's accessibility keeps one interface per action, made for the menu that
// first showed it; a screen reader hears every menu's entries only when each
// menu has entries of its own.
TEST(CommandEntries, EveryMenuIsTheParentOfItsEntriesForScreenReaders) {
    Commands commands;
    for (int opened = 0; opened < 2; ++opened) {
        const auto menu = std::make_unique<QMenu>();
        ui::AddCommandEntries(*menu, commands.All());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu.get());
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->childCount(), 3);
        for (int i = 0; i < read->childCount(); ++i) {
            QAccessibleInterface* entry = read->child(i);
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->isValid()) << "menu " << opened << ", entry " << i;
            EXPECT_EQ(entry->parent(), read) << "menu " << opened << ", entry " << i;
        }
        EXPECT_EQ(read->child(0)->text(QAccessible::Name), commands.exact.text());
        EXPECT_EQ(read->child(2)->text(QAccessible::Name), commands.save.text());
    }
}

}  // namespace
