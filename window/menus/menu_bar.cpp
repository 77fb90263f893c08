#include "window/menus/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "window/form1.h"
#include "window/menus/menu_bar_commands.h"

namespace {

// A menu: its title, with the letter Alt opens it by, and its entries in
// groups set apart by lines.
struct MenuLayout {
    const char* title;
    std::vector<std::vector<MenuEntry>> groups;
};

// Letters every keyboard has: Alt+F, Alt+Z, Alt+N, Alt+G, Alt+E and Alt+S.
const std::vector<MenuLayout>& Layout() {
    using enum MenuEntry;
    static const std::vector<MenuLayout> layout = {
        {"&Fájl", {{kNewExercise, kOpen, kRecentFiles}, {kSave, kSaveAs}, {kExport, kPrint}, {kQuit}}},
        {"S&zerkesztés", {{kUndo}, {kCopy, kCopyWholeTable, kPaste}, {kCopySolution}}},
        {"&Nézet", {{kExactView, kPivotMode}}},
        {"&Gyakorlás", {{kPractice}, {kPracticeHelp, kFillTable}}},
        {"&Egyenletrendszer", {{kSolveSystem}}},
        {"&Súgó", {{kUsage, kKeys}, {kAbout}}},
    };
    return layout;
}

std::size_t MenuIndexOf(MenuEntry entry) {
    for (std::size_t index = 0; index < Layout().size(); ++index) {
        for (const std::vector<MenuEntry>& group : Layout()[index].groups) {
            for (const MenuEntry listed : group) {
                if (listed == entry) return index;
            }
        }
    }
    // Every entry is laid out.
    std::abort();
}

// The window's menus and the commands placed in them.
class WindowMenus : public QObject {
    Q_OBJECT
public:
    explicit WindowMenus(TForm1& form) : QObject(&form), form_(form), menus_(Layout().size()) {}

    static WindowMenus& Of(TForm1& form) {
        return *form.findChild<WindowMenus*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void Place(QAction* command, MenuEntry entry) {
        placed_[entry] = command;
        Lay(MenuIndexOf(entry));
    }

    QMenu* Menu(MenuEntry entry) { return Made(MenuIndexOf(entry)); }

    // Those made so far, left to right.
    std::vector<QMenu*> Menus() const {
        std::vector<QMenu*> made;
        for (QMenu* menu : menus_) {
            if (menu) made.push_back(menu);
        }
        return made;
    }

private:
    // A menu is made once an entry is placed in it or it is asked for, in
    // its place among those made before it: a screen reader hears of no
    // menu that is not there.
    QMenu* Made(std::size_t index) {
        if (menus_[index]) return menus_[index];
        auto* menu = new QMenu(QString::fromUtf8(Layout()[index].title), form_.MenuBar());
        const auto next = std::find_if(menus_.begin() + static_cast<std::ptrdiff_t>(index) + 1, menus_.end(),
                                       [](const QMenu* made) { return made != nullptr; });
        form_.MenuBar()->insertMenu(next == menus_.end() ? nullptr : (*next)->menuAction(), menu);
        menus_[index] = menu;
        return menu;
    }

    // The menu again from its layout: a handful of entries, laid out while
    // the window is made.
    void Lay(std::size_t index) {
        QMenu* menu = Made(index);
        menu->clear();
        for (const std::vector<MenuEntry>& group : Layout()[index].groups) {
            bool apart = menu->isEmpty();
            for (const MenuEntry entry : group) {
                const auto placed = placed_.find(entry);
                if (placed == placed_.end()) continue;
                if (!apart) menu->addSeparator();
                apart = true;
                menu->addAction(placed->second);
            }
        }
    }

    TForm1& form_;
    std::vector<QMenu*> menus_;
    std::map<MenuEntry, QAction*> placed_;
};

}  // namespace

void InstallMenuBar(TForm1& form) {
    new WindowMenus(form);
    InstallMenuBarCommands(form);
}

void PlaceInMenuBar(TForm1& form, QAction* command, MenuEntry entry) { WindowMenus::Of(form).Place(command, entry); }

QMenu* MenuOf(TForm1& form, MenuEntry entry) { return WindowMenus::Of(form).Menu(entry); }

std::vector<ShownMenu> ShownMenus(TForm1& form) {
    std::vector<ShownMenu> shown;
    for (const QMenu* menu : WindowMenus::Of(form).Menus()) {
        ShownMenu& entry = shown.emplace_back();
        entry.title = QString(menu->title()).remove(u'&');
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) entry.commands.append(action);
        }
    }
    return shown;
}

#include "menu_bar.moc"
