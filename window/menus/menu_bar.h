#pragma once

#include <QList>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class TForm1;

// The entries of the window's menu bar. The menus and the order of their
// entries are laid out in menu_bar.cpp; a command stands at its entry once it
// is placed there (PlaceInMenuBar), an entry nobody fills is left out, and a
// menu without entries is not made.
enum class MenuEntry {
    kNewExercise, kOpen, kRecentFiles, kSave, kSaveAs, kExport, kPrint, kQuit,
    kUndo, kCopy, kCopyWholeTable, kPaste, kCopySolution,
    kExactView, kPivotMode,
    kPractice, kPracticeHelp, kFillTable,
    kSolveSystem,
    kUsage, kKeys, kAbout,
};

// Gives the window its menu bar, above the client area, which keeps its size
// and place. Installed before any command is placed.
void InstallMenuBar(TForm1& form);

// Shows command at entry: the command itself, as every other menu offers it,
// so that its text, key, check mark and enabled state are one wherever it
// is. Through the menu bar its key works anywhere in the window.
void PlaceInMenuBar(TForm1& form, QAction* command, MenuEntry entry);

// The menu that shows entry.
QMenu* MenuOf(TForm1& form, MenuEntry entry);

// The menus made, left to right: each one's title without its
// mnemonic, and its commands in order, without the lines between groups.
struct ShownMenu {
    QString title;
    QList<QAction*> commands;
};
std::vector<ShownMenu> ShownMenus(TForm1& form);
