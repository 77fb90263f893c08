#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "tests/window/context_menu.h"
#include "tests/window/file_dialog_answer.h"
#include "tests/window/pivot_window_fixture.h"
#include "window/history/step_history.h"
#include "window/window_commands.h"

// Failures show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using testing_support::CommandEntries;
using testing_support::EntryNumber;
using testing_support::OpenMenu;
using ::testing::ElementsAre;

class WindowCommands : public testing_support::PivotWindowTest {};

TEST_F(WindowCommands, EveryGridOffersThemUnderItsOwnEntriesAndTheirKeysWorkAnywhereInTheWindow) {
    int runs = 0;
    BeginWindowCommandGroup(*form);
    AddWindowCommand(*form, QStringLiteral("Első"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11), [&runs] { ++runs; });
    AddWindowCommand(*form, QStringLiteral("Második"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
                     [] { throw std::runtime_error("Hiba a parancsban"); });
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ClickCell(1, 1);
    ASSERT_EQ(Steps.Count(), 1);

    for (ui::TStringGrid* grid : {Grid(), Steps.Newest().grid}) {
        testing_support::RightClick(form, grid, 1, 1);
        ASSERT_NE(OpenMenu(), nullptr);
        const QStringList commands = CommandEntries(OpenMenu());
        // A group of their own, set apart from the commands before them.
        ASSERT_GE(commands.size(), 3);
        EXPECT_THAT(commands.mid(commands.size() - 3), ElementsAre("", "Első", "Második"));
        QTest::keyClick(OpenMenu(), Qt::Key_Escape);
    }

    QTest::keyClick(form->SpinEdit1, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(runs, 1);
    // A command runs as a handler: its error is shown in the error box, and
    // the program goes on.
    EXPECT_THAT(boxes.TextsDuring([&] { QTest::keyClick(Grid(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier); }),
                ElementsAre("Hiba a parancsban."));
    EXPECT_EQ(Steps.Count(), 1);
}

TEST_F(WindowCommands, TheirKeysWinOverACellEditorsOwnBindings) {
    int runs = 0;
    // A line edit takes Ctrl+A to select all its text (and on X11 Ctrl+E to
    // go to its end).
    AddWindowCommand(*form, QStringLiteral("Harmadik"), QKeySequence(Qt::CTRL | Qt::Key_A), [&runs] { ++runs; });
    TypeTable({{"2"}});
    ClickCell(1, 1);
    Type("12");
    ASSERT_TRUE(Grid()->EditorMode());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    // Nothing was selected, so typing goes on at the end.
    Type("3");
    Key(Qt::Key_Return);
    for (int waited = 0; Grid()->EditorMode() && waited < 2000; waited += 10) QTest::qWait(10);
    EXPECT_EQ(Grid()->Cells(1, 1), "123");
}

// Qt goes on using a menu after the trigger of its chosen entry has
// returned, so what the entry's command does must not delete the menu before
// then: the command runs once the menu has finished with the choice. Here it
// would: a file dialog takes the focus from the cell editor the menu belongs
// to, which closes and goes in the dialog's own event loop, and opening work
// removes the history grid the menu belongs to. (A menu deleted under Qt
// released its guard on the command a second time; the window's end then
// warned "QObject: shared QObject was deleted directly".)
class CommandChosenInAMenu : public WindowCommands {
protected:
    // Chooses the command in the open context menu with the keyboard, and
    // says whether the menu was still there once Qt had handled the choice.
    static QString Choose(const char* command) {
        QMenu* menu = OpenMenu();
        if (!menu) return QStringLiteral("no menu");
        const QPointer<QMenu> alive(menu);
        testing_support::PressEntry(menu, EntryNumber(menu, QString::fromUtf8(command)));
        return alive ? QStringLiteral("menu kept") : QStringLiteral("menu deleted under Qt");
    }
};

TEST_F(CommandChosenInAMenu, MayCloseTheCellEditorTheMenuBelongsTo) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    ClickCell(1, 1);
    Type("7");
    const QPointer<QWidget> editor = QApplication::focusWidget();
    ASSERT_TRUE(Grid()->EditorMode());
    testing_support::RightClick(form, Grid(), 1, 1);
    // The dialog is cancelled once the editor has gone.
    QStringList cancelled;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || editor) return;
        cancelled << dialog->windowTitle();
        dialog->reject();
    });
    user.start(5);
    EXPECT_EQ(Choose("Megnyitás…"), QStringLiteral("menu kept"));
    for (int waited = 0; cancelled.isEmpty() && waited < 5000; waited += 10) QTest::qWait(10);
    EXPECT_THAT(cancelled, ElementsAre("Megnyitás"));
    EXPECT_EQ(Grid()->Cells(1, 1), "7");
}

TEST_F(CommandChosenInAMenu, MayRemoveTheHistoryGridTheMenuBelongsTo) {
    TypeTable({{"2", "1"}, {"4", "3"}});
    SwitchPivotMode();
    ClickCell(1, 1);
    ASSERT_EQ(Steps.Count(), 1);
    // A text table opens as a work without steps.
    QTemporaryDir folder;
    QFile table(folder.filePath(QStringLiteral("tabla.tsv")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write("5\t6\n");
    table.close();
    testing_support::RightClick(form, Steps.Newest().grid, 1, 1);
    const testing_support::FileDialogAnswer answer(table.fileName());
    EXPECT_EQ(Choose("Megnyitás…"), QStringLiteral("menu kept"));
    for (int waited = 0; !Steps.Empty() && waited < 5000; waited += 10) QTest::qWait(10);
    EXPECT_THAT(answer.Titles(), ElementsAre("Megnyitás"));
    EXPECT_TRUE(Steps.Empty());
    EXPECT_EQ(Grid()->Cells(1, 1), "5");
}

}  // namespace
