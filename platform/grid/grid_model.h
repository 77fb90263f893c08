#pragma once

#include <QAbstractTableModel>

#include "engine/tableau.h"
#include "platform/grid/cell_view.h"
#include "platform/grid/grid_navigation.h"

namespace ui {

// The data cells of a grid as a Qt table model: model (row, column) is grid
// cell (column + 1, row + 1). Row 0 and column 0 of the table are the header
// data of the two header views. A data cell is displayed and edited as its
// view shows it (its stored text without one).
class GridModel : public QAbstractTableModel {
public:
    GridModel(bazis::Tableau table, QObject* parent);

    const bazis::Tableau& Table() const { return table_; }

    // The index of a data cell, and the data cell of an index.
    QModelIndex IndexOf(GridCell cell) const { return index(cell.row - 1, cell.col - 1); }
    static GridCell CellOf(const QModelIndex& index) { return {index.column() + 1, index.row() + 1}; }

    void SetEditable(bool editable) { editable_ = editable; }
    // The view lives as long as the model, or until another replaces it;
    // nullptr shows the stored texts.
    void SetView(const CellView* view);
    const CellView* View() const { return view_; }
    // The view's note on a shown data cell; empty without a view, and for
    // any other cell.
    std::string Note(GridCell cell) const;
    // What a data cell shows: as its view shows it, its stored text without one.
    QString Shown(GridCell cell) const;
    // How the view has a shown data cell stand out; as every cell without one.
    CellLook Look(GridCell cell) const;
    void SetCell(int col, int row, std::string text);
    // Takes over every text and both counts; count changes reach the views as
    // rows and columns removed or inserted, so their current cell and
    // selection survive where the cells do.
    void Replace(bazis::Tableau next);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A committed text: the text the cell shows changes nothing (so that an
    // editor opened and closed leaves the cell as it was); any other goes to
    // the view, as an event handler, whose error leaves the cell as it was.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void AnnounceCell(int col, int row);
    void ResizeRows(int count);
    void ResizeColumns(int count);
    void AnnounceAllTexts();

    bazis::Tableau table_;
    bool editable_ = false;
    const CellView* view_ = nullptr;
};

}  // namespace ui
