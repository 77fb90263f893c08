#include "platform/grid/grid_clipboard.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include <algorithm>
#include <utility>

#include "platform/core/handler.h"
#include "platform/grid/string_grid.h"
#include "platform/menus/command_entries.h"

namespace ui {

namespace {

struct CellRange {
    int left;
    int top;
    int right;
    int bottom;
};

bool Editable(const TStringGrid& grid) { return (grid.Options() & goEditing) != 0; }

// The grid selects one rectangle.
CellRange SelectedRange(const TStringGrid& grid) {
    const QItemSelection selection = grid.selectionModel()->selection();
    if (selection.isEmpty()) return {grid.Col(), grid.Row(), grid.Col(), grid.Row()};
    CellRange range{grid.ColCount(), grid.RowCount(), 0, 0};
    for (const QItemSelectionRange& part : selection) {
        const GridCell topLeft = grid.CellOf(part.topLeft());
        const GridCell bottomRight = grid.CellOf(part.bottomRight());
        range.left = std::min(range.left, topLeft.col);
        range.top = std::min(range.top, topLeft.row);
        range.right = std::max(range.right, bottomRight.col);
        range.bottom = std::max(range.bottom, bottomRight.row);
    }
    return range;
}

CellBlock Texts(const TStringGrid& grid, CellRange range) {
    CellBlock block;
    block.reserve(static_cast<std::size_t>(range.bottom - range.top + 1));
    for (int row = range.top; row <= range.bottom; ++row) {
        auto& cells = block.emplace_back();
        cells.reserve(static_cast<std::size_t>(range.right - range.left + 1));
        for (int col = range.left; col <= range.right; ++col) cells.push_back(grid.ShownText(col, row));
    }
    return block;
}

void PutOnClipboard(const CellBlock& block) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(bazis::TabSeparatedText(block)));
    data->setHtml(QString::fromStdString(bazis::HtmlTable(block)));
    QGuiApplication::clipboard()->setMimeData(data);
}

CellBlock ClipboardBlock() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return {};
    return bazis::ReadTabSeparatedText(data->text().toStdString());
}

// The window's clipboard commands, aimed at grid and brought up to date.
ClipboardCommands AimClipboardCommands(TStringGrid& grid);

class GridClipboard : public QObject {
    Q_OBJECT
public:
    explicit GridClipboard(TStringGrid* grid) : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
        grid->installEventFilter(this);
        viewport_->installEventFilter(this);
    }

    void SetPaste(GridPaste paste) { paste_ = std::move(paste); }

    // What the clipboard commands do here and whether they can.
    void CopyChosen() const {
        if (QLineEdit* editor = OpenEditor()) {
            editor->copy();
        } else {
            CopySelection();
        }
    }

    void CopyWholeTable() const {
        CellBlock block = Texts(*grid_, {0, 0, grid_->ColCount() - 1, grid_->RowCount() - 1});
        PutOnClipboard(block);
    }

    void PasteChosen() const {
        if (QLineEdit* editor = OpenEditor()) {
            PasteIntoEditor(*editor);
        } else {
            Paste();
        }
    }

    bool CanCopy() const {
        const QLineEdit* editor = OpenEditor();
        return editor ? editor->hasSelectedText() : grid_->HasDataCells();
    }

    bool CanPaste() const { return paste_ && Editable(*grid_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Whatever else is watched is a cell editor, open or on its way out;
        // it is watched while the grid is being destroyed too, when only
        // addresses may be compared.
        if (watched != grid_ && watched != viewport_) return EditorEvent(watched, *event);
        switch (event->type()) {
            case QEvent::ChildAdded:
                // Every cell editor opens as a child of the viewport; its
                // paste and context menu are the grid's.
                if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
                    child->installEventFilter(this);
                }
                return false;
            case QEvent::ShortcutOverride:
                // The grid's own keys win over any shortcut of the window.
                if (watched == grid_ && Handles(*static_cast<QKeyEvent*>(event))) {
                    event->accept();
                    return true;
                }
                return false;
            case QEvent::KeyPress:
                return watched == grid_ && KeyPress(*static_cast<QKeyEvent*>(event));
            case QEvent::ContextMenu:
                OpenMenu(*static_cast<QContextMenuEvent*>(event));
                return true;
            default:
                return false;
        }
    }

private:
    static bool MenuKey(const QKeyEvent& key) {
        return key.key() == Qt::Key_Menu ||
               (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
    }

    // The keypad's Delete too.
    bool Clears(const QKeyEvent& key) const {
        return key.key() == Qt::Key_Delete && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
               Editable(*grid_);
    }

    bool Handles(const QKeyEvent& key) const {
        return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) || Clears(key) ||
               MenuKey(key);
    }

    bool KeyPress(const QKeyEvent& key) {
        if (key.matches(QKeySequence::Copy)) {
            CopySelection();
        } else if (key.matches(QKeySequence::Paste)) {
            Paste();
        } else if (Clears(key)) {
            ClearSelection();
        } else if (MenuKey(key)) {
            OpenMenu(CurrentCellCentre());
        } else {
            return false;
        }
        return true;
    }

    void CopySelection() const {
        if (grid_->HasDataCells()) PutOnClipboard(Texts(*grid_, SelectedRange(*grid_)));
    }

    void Paste() const { PasteBlock(ClipboardBlock()); }

    // From the selection's top-left cell.
    void PasteBlock(const CellBlock& block) const {
        if (!paste_ || !Editable(*grid_)) return;
        const GridPaste paste = paste_;
        const CellRange range = SelectedRange(*grid_);
        RunHandler([&paste, &block, at = GridCell{range.left, range.top}] { paste(block, at); });
    }

    // The open cell editor, if it is a line edit, as the grid's editors are.
    QLineEdit* OpenEditor() const {
        if (!grid_->EditorMode()) return nullptr;
        return qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->IndexOf({grid_->Col(), grid_->Row()})));
    }

    // Only a paste key or a menu asks the grid anything.
    bool EditorEvent(const QObject* watched, QEvent& event) {
        const bool paste =
            event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).matches(QKeySequence::Paste);
        if (!paste && event.type() != QEvent::ContextMenu) return false;
        QLineEdit* editor = OpenEditor();
        if (!paste_ || !editor || watched != editor) return false;
        if (paste) {
            PasteIntoEditor(*editor);
        } else {
            OpenMenu(static_cast<QContextMenuEvent&>(event));
        }
        return true;
    }

    // One cell, as a spreadsheet copies it with a line end after it, goes in
    // where the cursor is, without the line end. A block goes into the table
    // as outside an editor, once the editor has closed as Escape closes it,
    // dropping what was typed there.
    void PasteIntoEditor(QLineEdit& editor) const {
        const CellBlock block = ClipboardBlock();
        if (block.size() == 1 && block.front().size() == 1) {
            editor.insert(QString::fromStdString(block.front().front()));
        } else if (!block.empty()) {
            // What Escape does: the delegate has the grid close the editor
            // without committing it.
            emit grid_->itemDelegate()->closeEditor(&editor, QAbstractItemDelegate::RevertModelCache);
            PasteBlock(block);
        }
    }

    void ClearSelection() const {
        if (!grid_->HasDataCells()) return;
        const CellRange range = SelectedRange(*grid_);
        grid_->ClearCells({range.left, range.top}, {range.right, range.bottom});
    }

    QPoint CurrentCellCentre() const {
        const QRect cell = grid_->visualRect(grid_->IndexOf({grid_->Col(), grid_->Row()}));
        QWidget* viewport = grid_->viewport();
        return viewport->mapToGlobal(cell.isValid() ? cell.center() : viewport->rect().topLeft());
    }

    // Where the mouse is, or at the current cell for a key.
    void OpenMenu(const QContextMenuEvent& event) {
        OpenMenu(event.reason() == QContextMenuEvent::Mouse ? event.globalPos() : CurrentCellCentre());
    }

    void OpenMenu(QPoint at) {
        QLineEdit* editing = OpenEditor();
        // A menu of the editor's own keeps it open while the menu has the
        // focus, as a line edit's own menu does.
        auto* menu = new QMenu(editing ? static_cast<QWidget*>(editing) : grid_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Aimed here, the clipboard's commands stay aimed here until the
        // chosen one runs: the grid keeps the focus the menu gives back.
        const ClipboardCommands clipboard = AimClipboardCommands(*grid_);
        QList<QAction*> own{clipboard.copy, clipboard.copyWholeTable};
        if (paste_) own << clipboard.paste;
        AddCommandEntries(*menu, own);
        if (const QList<QAction*> commands = grid_->window()->actions(); !commands.isEmpty()) {
            menu->addSeparator();
            AddCommandEntries(*menu, commands);
        }
        menu->popup(at);
    }

    TStringGrid* grid_;
    QWidget* viewport_;
    GridPaste paste_;
};

GridClipboard* ClipboardOf(TStringGrid& grid) {
    return grid.findChild<GridClipboard*>(QString(), Qt::FindDirectChildrenOnly);
}

// The commands of one window, and the grid they act on.
class WindowClipboard : public QObject {
    Q_OBJECT
public:
    explicit WindowClipboard(QWidget& window)
        : QObject(&window),
          window_(window),
          commands_{Command(QStringLiteral("Másolás"), QKeySequence::Copy, &GridClipboard::CopyChosen),
                    Command(QStringLiteral("Teljes tábla másolása"), {}, &GridClipboard::CopyWholeTable),
                    Command(QStringLiteral("Beillesztés"), QKeySequence::Paste, &GridClipboard::PasteChosen)} {
        // A grid of the window that takes the focus is the one they act on;
        // and a cell editor that loses it closes, which changes what they can.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (TStringGrid* grid = GridAround(now); grid && grid->window() == &window_) target_ = grid;
            Update();
        });
        Update();
    }

    static WindowClipboard& Of(QWidget& window) {
        auto* clipboard = window.findChild<WindowClipboard*>(QString(), Qt::FindDirectChildrenOnly);
        return clipboard ? *clipboard : *new WindowClipboard(window);
    }

    const ClipboardCommands& Commands() const { return commands_; }

    void Aim(TStringGrid& grid) {
        target_ = &grid;
        Update();
    }

    void Update() {
        const GridClipboard* target = Target();
        commands_.copy->setEnabled(target && target->CanCopy());
        commands_.copyWholeTable->setEnabled(target != nullptr);
        commands_.paste->setEnabled(target && target->CanPaste());
    }

private:
    // The grid that widget is, or is in (a cell editor, say).
    static TStringGrid* GridAround(QWidget* widget) {
        for (; widget; widget = widget->parentWidget()) {
            if (auto* grid = qobject_cast<TStringGrid*>(widget)) return grid;
        }
        return nullptr;
    }

    GridClipboard* Target() const { return target_ ? ClipboardOf(*target_) : nullptr; }

    QAction* Command(const QString& text, const QKeySequence& key, void (GridClipboard::*run)() const) {
        auto* command = new QAction(text, this);
        // Shown only: the keys are the grid's own and an editor's, which
        // differ from grid to grid.
        command->setShortcut(key);
        command->setShortcutContext(Qt::WidgetShortcut);
        connect(command, &QAction::triggered, this, [this, run] {
            if (const GridClipboard* target = Target()) (target->*run)();
        });
        return command;
    }

    QWidget& window_;
    ClipboardCommands commands_;
    QPointer<TStringGrid> target_;
};

ClipboardCommands AimClipboardCommands(TStringGrid& grid) {
    WindowClipboard& clipboard = WindowClipboard::Of(*grid.window());
    clipboard.Aim(grid);
    return clipboard.Commands();
}

}  // namespace

void InstallGridClipboard(TStringGrid* grid) { new GridClipboard(grid); }

void SetGridPaste(TStringGrid* grid, GridPaste paste) {
    if (GridClipboard* clipboard = ClipboardOf(*grid)) clipboard->SetPaste(std::move(paste));
}

ClipboardCommands WindowClipboardCommands(QWidget& window) { return WindowClipboard::Of(window).Commands(); }

void UpdateClipboardCommands(QWidget& window) { WindowClipboard::Of(window).Update(); }

}  // namespace ui

#include "grid_clipboard.moc"
