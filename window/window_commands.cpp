#include "window/window_commands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

#include "platform/core/handler.h"
#include "window/form1.h"

namespace {

// A cell editor claims the keys of its own bindings before the window's
// shortcuts see them (on X11 a line edit takes Ctrl+E to the end of its
// line); a key of one of the window's commands goes to the command instead.
class CommandKeysFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : static_cast<QWidget*>(watched)->window()->actions()) {
            if (action->shortcut().isEmpty() || action->shortcut() != pressed) continue;
            // Left unaccepted and kept from the editor, it is the window's shortcut.
            event->ignore();
            return true;
        }
        return false;
    }
};

void LetCommandKeysWin() {
    static QPointer<CommandKeysFirst> filter;
    if (filter) return;
    filter = new CommandKeysFirst(qApp);
    qApp->installEventFilter(filter);
}

QAction* MakeCommand(TForm1& form, const QString& text, const QKeySequence& key, std::function<void()> run) {
    auto* action = new QAction(text, &form);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &form, [run = std::move(run)] { ui::RunHandler(run); });
    return action;
}

}  // namespace

QAction* AddWindowCommand(TForm1& form, const QString& text, const QKeySequence& key, std::function<void()> run) {
    LetCommandKeysWin();
    QAction* action = MakeCommand(form, text, key, std::move(run));
    // The grids' context menus offer their window's actions.
    form.addAction(action);
    return action;
}

QAction* AddWindowCommand(TForm1& form, const QString& text, const QKeySequence& key, std::function<void()> run,
                          MenuEntry entry) {
    QAction* action = AddWindowCommand(form, text, key, std::move(run));
    PlaceInMenuBar(form, action, entry);
    return action;
}

QAction* AddMenuBarCommand(TForm1& form, const QString& text, const QKeySequence& key, std::function<void()> run,
                           MenuEntry entry) {
    QAction* action = MakeCommand(form, text, key, std::move(run));
    // Its menu makes it an action of the window, one that the grids' context
    // menus and the keys that win over an editor's know nothing of.
    PlaceInMenuBar(form, action, entry);
    return action;
}

void BeginWindowCommandGroup(TForm1& form) {
    if (form.actions().isEmpty()) return;
    auto* line = new QAction(&form);
    line->setSeparator(true);
    form.addAction(line);
}
