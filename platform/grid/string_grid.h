#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QTableView>

#include "engine/tableau.h"
#include "platform/grid/grid_navigation.h"

namespace ui {

class CellView;
class GridHeader;
class GridModel;

// Grid options, as bit values.
enum TGridOption : unsigned {
    goFixedVertLine = 0x001,
    goFixedHorzLine = 0x002,
    goVertLine = 0x004,
    goHorzLine = 0x008,
    goRangeSelect = 0x010,
    goEditing = 0x400,
};
using TGridOptions = unsigned;

// A grid of text cells whose cell store is a bazis::Tableau: row 0 and column 0
// are the fixed header row and column, the rest are data cells. The grid
// paints its own ground, so it has no opaque part for a window to gather: on
// the main window with a thousand history grids, a step takes 14 % longer
// without that (2 % with one grid).
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    // A new grid has the default settings: one fixed row and column, 5 × 5
    // cells of 64 × 24 pixels, 120 pixels high, grid lines and range
    // selection but no editing.
    explicit TStringGrid(QWidget* owner = nullptr);
    ~TStringGrid() override;

    int RowCount() const;
    int ColCount() const;
    // A count change moves the current cell inside the new size without
    // asking OnSelectCell.
    void SetRowCount(int count);
    void SetColCount(int count);

    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, std::string text);
    // The text the grid shows at (col, row) inside the counts: a data cell as
    // its model displays it, a label as its header does, the corner empty.
    std::string ShownText(int col, int row) const;

    // How the data cells are shown and typed into (see CellView); the view
    // lives as long as the grid, or until another replaces it, and nullptr
    // shows the stored texts. An open cell editor is closed first, its text
    // taken as the view it was typed in takes it.
    void SetCellView(const CellView* view);
    // The view's note on a data cell (col, row), empty when it has none.
    std::string CellNote(int col, int row) const;

    // The cell store as the engine reads it.
    const bazis::Tableau& Table() const;
    // Runs change on the cell store, then shows the result (counts included).
    void EditTable(const std::function<void(bazis::Tableau&)>& change);

    // The current cell, in grid coordinates.
    int Col() const;
    int Row() const;
    // Makes the cell current, kept inside the data cells, without asking
    // OnSelectCell; the selection shrinks to it.
    void SetCurrentCell(int col, int row);

    // A cell the grid frames whatever is selected, none at first. Once the
    // focus leaves the grid for another control, the marked cell is its
    // current cell and selection again; a menu opened from the grid or
    // another window taking the focus leaves a selection as it is.
    void SetMarkedCell(std::optional<GridCell> cell);
    std::optional<GridCell> MarkedCell() const;

    TGridOptions Options() const;
    void SetOptions(TGridOptions options);

    // Setting false closes an open cell editor; what was typed stays in the cell.
    bool EditorMode() const;
    void SetEditorMode(bool on);

    void Refresh();

    // Whether there is a data cell: a row and a column besides the fixed ones.
    bool HasDataCells() const;
    // The model index of a data cell, and the data cell of a model index:
    // the model holds the data cells only.
    QModelIndex IndexOf(GridCell cell) const;
    GridCell CellOf(const QModelIndex& index) const;

    using QTableView::edit;

    // Asked before a data cell becomes current; leaving canSelect true lets it.
    // The call runs through ui::RunHandler: when it raises, the current cell
    // stays where it was. Asked by a left click on a data cell without Shift
    // (also on the current one; a double click asks on its first press only),
    // by a move key that reaches another cell (see NavigationStep), and by
    // each wheel notch while the grid has the focus (one row up or down).
    // Never asked by Shift-clicks, drags, other buttons, fixed cells, count
    // changes, EditTable, nor by input that arrives while it is being asked.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

protected:
    // The grid handles mouse, keys and wheel itself, so that the current cell
    // only ever moves with OnSelectCell's consent.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void paintEvent(QPaintEvent* event) override;
    // Tells assistive tools which cell has the focus, after the grid itself.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Every editor opens here, and is kept in editor_.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

protected slots:
    // Qt's table view tells assistive tools that the new current cell has the
    // focus; that is only so while the grid has it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // An editor's text is committed and the editor closed once: a commit or
    // close that comes after it ended (Return queues one, a click may end the
    // editor first) is let go.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // The view's zero timers, which a geometry update starts, run at once.
    void updateGeometries() override;

private:
    bool AskAndMove(GridCell target, bool extend);
    void MoveCurrent(GridCell target, bool extend);
    void ExtendSelection(GridCell end);
    void ShowSelection(GridCell end);
    void KeepCurrentInside();
    // The frames the cell view gives cells of the viewport's area.
    void PaintCellFrames(const QRect& area);
    void OpenEditor();
    void CloseEditorKeepingText();
    bool HasFocusWithin() const;
    GridCell Inside(GridCell cell) const;
    std::optional<GridCell> CellAt(QPoint viewportPos) const;
    GridCell CellNearest(QPoint viewportPos) const;
    int PageRows() const;

    GridModel* model_;
    GridHeader* top_;
    GridHeader* left_;
    TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    GridCell current_;
    // The fixed end of the selection; the other end is the current cell or,
    // after a Shift-click or a drag, the cell reached.
    GridCell anchor_;
    std::optional<GridCell> marked_;
    bool asking_ = false;
    bool dragging_ = false;
    int wheelDelta_ = 0;
    // The cell editor while it is open.
    QPointer<QWidget> editor_;
};

}  // namespace ui
