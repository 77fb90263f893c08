#include "platform/grid/string_grid.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimerEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/core/handler.h"
#include "platform/grid/cell_mark.h"
#include "platform/grid/cell_view.h"
#include "platform/grid/grid_accessible.h"
#include "platform/grid/grid_clipboard.h"
#include "platform/grid/grid_header.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_tooltip.h"
#include "platform/grid/scroll_bar_look.h"

namespace ui {

namespace {

constexpr int kColWidth = 64;
constexpr int kRowHeight = 24;
constexpr int kDefaultCount = 5;
constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 120;
// Angle delta of one notch of a mouse wheel.
constexpr int kWheelNotch = 120;

bazis::Tableau DefaultTable() {
    bazis::Tableau table;
    table.SetRowCount(kDefaultCount);
    table.SetColCount(kDefaultCount);
    return table;
}

}  // namespace

TStringGrid::TStringGrid(QWidget* owner)
    : QTableView(owner),
      model_(new GridModel(DefaultTable(), this)),
      top_(new GridHeader(Qt::Horizontal, kColWidth, this)),
      left_(new GridHeader(Qt::Vertical, kRowHeight, this)) {
    top_->setFixedHeight(kRowHeight);
    left_->setFixedWidth(kColWidth);
    setHorizontalHeader(top_);
    setVerticalHeader(left_);
    setModel(model_);
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        new GridCorner(corner, left_);
    }
    setCornerButtonEnabled(false);
    // Lines are drawn per the options bits, the selection is made here, Tab
    // leaves the grid, and a wheel never takes the focus.
    setShowGrid(false);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    resize(kDefaultWidth, kDefaultHeight);
    SetOptions(options_);
    ShowSelection(current_);
    InstallGridClipboard(this);
    InstallGridToolTips(this);
    KeepScrollBarLooks(horizontalScrollBar());
    KeepScrollBarLooks(verticalScrollBar());
    // The ground under the cells is painted with them rather than filled by
    // Qt: a grid with no opaque part costs nothing when a window gathers the
    // opaque parts of its controls, as it does at the first repaint after
    // any of them changed, over every grid it holds.
    viewport()->setAutoFillBackground(false);
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::RowCount() const { return model_->Table().RowCount(); }

int TStringGrid::ColCount() const { return model_->Table().ColCount(); }

void TStringGrid::SetRowCount(int count) {
    EditTable([count](bazis::Tableau& table) { table.SetRowCount(count); });
}

void TStringGrid::SetColCount(int count) {
    EditTable([count](bazis::Tableau& table) { table.SetColCount(count); });
}

const std::string& TStringGrid::Cells(int col, int row) const { return model_->Table().Cell(col, row); }

std::string TStringGrid::ShownText(int col, int row) const {
    QVariant shown;
    if (row == 0 && col > 0) {
        shown = model_->headerData(col - 1, Qt::Horizontal, Qt::DisplayRole);
    } else if (col == 0 && row > 0) {
        shown = model_->headerData(row - 1, Qt::Vertical, Qt::DisplayRole);
    } else if (col > 0) {
        shown = model_->data(IndexOf({col, row}), Qt::DisplayRole);
    }
    return shown.toString().toStdString();
}

void TStringGrid::SetCellView(const CellView* view) {
    CloseEditorKeepingText();
    model_->SetView(view);
    setTextElideMode(view && view->Elides() ? Qt::ElideRight : Qt::ElideNone);
}

std::string TStringGrid::CellNote(int col, int row) const { return model_->Note({col, row}); }

void TStringGrid::SetCells(int col, int row, std::string text) {
    CloseEditorKeepingText();
    model_->SetCell(col, row, std::move(text));
}

const bazis::Tableau& TStringGrid::Table() const { return model_->Table(); }

void TStringGrid::EditTable(const std::function<void(bazis::Tableau&)>& change) {
    // What was typed belongs to the table the change works on; the change runs
    // on a copy, so one that raises leaves the table as it was.
    CloseEditorKeepingText();
    bazis::Tableau next = model_->Table();
    change(next);
    const bool resized = next.RowCount() != RowCount() || next.ColCount() != ColCount();
    model_->Replace(std::move(next));
    if (resized) KeepCurrentInside();
    // Laid out now rather than from the views' zero timers, which would paint
    // the window a second time.
    top_->doItemsLayout();
    left_->doItemsLayout();
    doItemsLayout();
}

int TStringGrid::Col() const { return current_.col; }

int TStringGrid::Row() const { return current_.row; }

void TStringGrid::SetCurrentCell(int col, int row) { MoveCurrent(Inside({col, row}), false); }

void TStringGrid::SetMarkedCell(std::optional<GridCell> cell) {
    marked_ = cell;
    viewport()->update();
}

std::optional<GridCell> TStringGrid::MarkedCell() const { return marked_; }

TGridOptions TStringGrid::Options() const { return options_; }

void TStringGrid::SetOptions(TGridOptions options) {
    options_ = options;
    const bool editing = (options & goEditing) != 0;
    if (!editing) CloseEditorKeepingText();
    model_->SetEditable(editing);
    const FixedLines fixed{(options & goFixedVertLine) != 0, (options & goFixedHorzLine) != 0};
    top_->SetLines(fixed);
    left_->SetLines(fixed);
    if ((options & goRangeSelect) == 0) {
        anchor_ = current_;
        ShowSelection(current_);
    }
    Refresh();
}

bool TStringGrid::EditorMode() const { return state() == EditingState; }

void TStringGrid::SetEditorMode(bool on) {
    if (on) {
        OpenEditor();
    } else {
        CloseEditorKeepingText();
    }
}

void TStringGrid::Refresh() {
    update();
    viewport()->update();
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    const std::optional<GridCell> cell = CellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell) return;
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        dragging_ = true;
        ExtendSelection(*cell);
        return;
    }
    dragging_ = AskAndMove(*cell, false);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton)) return;
    ExtendSelection(CellNearest(event->position().toPoint()));
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press of a double click has asked already; the second one
    // only opens the editor on the cell it made current.
    const std::optional<GridCell> cell = CellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell || *cell != current_ || asking_) return;
    edit(IndexOf(current_), DoubleClicked, event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    const GridKeyStep step =
        NavigationStep(event->key(), event->modifiers(), current_, ColCount(), RowCount(), PageRows());
    switch (step.kind) {
        case GridKeyStep::ScrollUp:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return;
        case GridKeyStep::ScrollDown:
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return;
        case GridKeyStep::Move:
            if (step.target != current_) AskAndMove(step.target, step.extend);
            return;
        case GridKeyStep::Other:
            break;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenEditor();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0 || !HasFocusWithin()) {
        QTableView::wheelEvent(event);
        return;
    }
    event->accept();
    wheelDelta_ += delta;
    while (std::abs(wheelDelta_) >= kWheelNotch) {
        const bool up = wheelDelta_ > 0;
        wheelDelta_ -= up ? kWheelNotch : -kWheelNotch;
        const GridCell target = Inside({current_.col, current_.row + (up ? -1 : 1)});
        if (target == current_) continue;
        if (!AskAndMove(target, false)) {
            wheelDelta_ = 0;
            return;
        }
    }
}

// Typing in a grid that cannot be edited must not jump to a matching cell.
void TStringGrid::keyboardSearch(const QString&) {}

void TStringGrid::paintEvent(QPaintEvent* event) {
    QPainter(viewport()).fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
    QTableView::paintEvent(event);
    PaintCellFrames(event->rect());
    if (marked_) {
        QPainter painter(viewport());
        PaintCellMark(painter, visualRect(IndexOf(*marked_)), palette());
    }
    const bool vertical = (options_ & goVertLine) != 0;
    const bool horizontal = (options_ & goHorzLine) != 0;
    const int cols = model_->columnCount();
    const int rows = model_->rowCount();
    if ((!vertical && !horizontal) || cols == 0 || rows == 0) return;
    const int right = columnViewportPosition(cols - 1) + columnWidth(cols - 1) - 1;
    const int bottom = rowViewportPosition(rows - 1) + rowHeight(rows - 1) - 1;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    painter.setPen(QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
    for (int c = 0; vertical && c < cols; ++c) {
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        painter.drawLine(x, 0, x, bottom);
    }
    for (int r = 0; horizontal && r < rows; ++r) {
        const int y = rowViewportPosition(r) + rowHeight(r) - 1;
        painter.drawLine(0, y, right, y);
    }
}

void TStringGrid::PaintCellFrames(const QRect& area) {
    if (!model_->HasView() || !HasDataCells()) return;
    const int lastRow = model_->rowCount() - 1;
    const int lastCol = model_->columnCount() - 1;
    const int top = std::max(rowAt(area.top()), 0);
    const int bottom = rowAt(area.bottom()) < 0 ? lastRow : rowAt(area.bottom());
    const int left = std::max(columnAt(area.left()), 0);
    const int right = columnAt(area.right()) < 0 ? lastCol : columnAt(area.right());
    QPainter painter(viewport());
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            const QColor frame = model_->Look({c + 1, r + 1}).frame;
            if (frame.isValid()) PaintCellFrame(painter, visualRect(model_->index(r, c)), frame);
        }
    }
}

// Qt's view then starts a zero timer to fetch more of its model, which this
// model never has; it waits for the event loop, and Qt's timer list, which it
// searches from the start at every timer stop of the program, holds one for
// every grid laid out since. Laying out a history of 4,000 steps opened at
// once then cost 16 times what 1,000 did. Run now, it is stopped at once.
void TStringGrid::updateGeometries() {
    QTableView::updateGeometries();
    for (const QAbstractEventDispatcher::TimerInfo& timer : QAbstractEventDispatcher::instance()->registeredTimers(this)) {
        if (timer.interval != 0) continue;
        QTimerEvent event(timer.timerId);
        QCoreApplication::sendEvent(this, &event);
    }
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The focus event of the grid as a whole follows this one.
    QMetaObject::invokeMethod(this, [this] { AnnounceCurrentCell(*this); }, Qt::QueuedConnection);
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (marked_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !HasFocusWithin()) {
        MoveCurrent(Inside(*marked_), false);
    }
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QTableView::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool editing = QTableView::edit(index, trigger, event);
    if (editing && !editor_) editor_ = indexWidget(index);
    return editing;
}

void TStringGrid::commitData(QWidget* editor) {
    if (editor && editor == editor_) QTableView::commitData(editor);
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (!editor || editor != editor_) return;
    editor_ = nullptr;
    // Tab in an editor commits and leaves the grid, as Tab does everywhere
    // else in it, rather than moving to the next cell unasked.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
    if (next || previous) focusNextPrevChild(next);
}

bool TStringGrid::AskAndMove(GridCell target, bool extend) {
    if (asking_ || !HasDataCells()) return false;
    CloseEditorKeepingText();
    if (OnSelectCell) {
        // A copy: the handler may replace OnSelectCell while it runs.
        const auto handler = OnSelectCell;
        bool canSelect = true;
        asking_ = true;
        const bool finished = RunHandler([&] { handler(target.col, target.row, canSelect); });
        asking_ = false;
        if (!finished || !canSelect) return false;
    }
    // The handler may have resized the table meanwhile.
    MoveCurrent(Inside(target), extend);
    return true;
}

void TStringGrid::MoveCurrent(GridCell target, bool extend) {
    current_ = target;
    if (!extend || (options_ & goRangeSelect) == 0) anchor_ = current_;
    ShowSelection(current_);
}

void TStringGrid::ExtendSelection(GridCell end) {
    if ((options_ & goRangeSelect) != 0) ShowSelection(end);
}

void TStringGrid::ShowSelection(GridCell end) {
    QItemSelectionModel* selection = selectionModel();
    if (!HasDataCells()) {
        selection->clear();
        return;
    }
    selection->setCurrentIndex(IndexOf(current_), QItemSelectionModel::NoUpdate);
    const QModelIndex topLeft = IndexOf({std::min(anchor_.col, end.col), std::min(anchor_.row, end.row)});
    const QModelIndex bottomRight =
        IndexOf({std::max(anchor_.col, end.col), std::max(anchor_.row, end.row)});
    selection->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

void TStringGrid::KeepCurrentInside() {
    current_ = Inside(current_);
    anchor_ = Inside(anchor_);
    ShowSelection(current_);
}

void TStringGrid::OpenEditor() {
    if ((options_ & goEditing) != 0 && !EditorMode() && HasDataCells()) edit(IndexOf(current_));
}

void TStringGrid::CloseEditorKeepingText() {
    if (QWidget* editor = editor_) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TStringGrid::HasDataCells() const { return model_->rowCount() > 0 && model_->columnCount() > 0; }

bool TStringGrid::HasFocusWithin() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

GridCell TStringGrid::Inside(GridCell cell) const {
    return {std::clamp(cell.col, 1, std::max(1, ColCount() - 1)),
            std::clamp(cell.row, 1, std::max(1, RowCount() - 1))};
}

std::optional<GridCell> TStringGrid::CellAt(QPoint viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid()) return std::nullopt;
    return CellOf(index);
}

GridCell TStringGrid::CellNearest(QPoint viewportPos) const {
    // Past the last cell a drag holds on to the last column or row.
    int col = columnAt(std::clamp(viewportPos.x(), 0, viewport()->width() - 1));
    int row = rowAt(std::clamp(viewportPos.y(), 0, viewport()->height() - 1));
    if (col < 0) col = model_->columnCount() - 1;
    if (row < 0) row = model_->rowCount() - 1;
    return Inside(CellOf(model_->index(row, col)));
}

QModelIndex TStringGrid::IndexOf(GridCell cell) const { return model_->IndexOf(cell); }

GridCell TStringGrid::CellOf(const QModelIndex& index) const { return GridModel::CellOf(index); }

int TStringGrid::PageRows() const { return std::max(1, viewport()->height() / kRowHeight); }

}  // namespace ui
