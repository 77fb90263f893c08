#pragma once

#include <QModelIndex>
#include <QPalette>
#include <QRect>
#include <QString>

#include "platform/grid/cell_view.h"

class QPainter;
class QStyleOptionViewItem;

namespace ui {

// What a data cell shows in one paint of its grid.
struct DataCell {
    QModelIndex index;
    QRect rect;
    QString text;
    CellLook look;
    bool selected = false;
    // The grid's current cell while the grid has the focus.
    bool focused = false;
};

// Paints the data cells of one paint of a grid as Qt's item delegate paints
// a cell of plain text, in the colours of the grid's palette: the selection's
// highlight, or else the cell's own ground where its look gives one, over the
// grid's ground, which the caller has filled; the text at the left, elided as
// the view elides, and cut off at the cell's edge; the style's focus frame.
// Each text is laid out once (ShapedLine) rather than at every paint, which
// makes a cell cost a tenth of the delegate's. A text of more than one line
// is left to the delegate.
class DataCellPainter {
public:
    // view is what the view gives every item (QAbstractItemView's
    // initViewItemOption); the painter has no clip of its own.
    DataCellPainter(QPainter& painter, const QStyleOptionViewItem& view);

    void Paint(const DataCell& cell);

private:
    void PaintGround(const DataCell& cell);
    void PaintFocus(const DataCell& cell);
    void PaintWithDelegate(const DataCell& cell);

    QPainter& painter_;
    const QStyleOptionViewItem& view_;
    // The colour group of the cells, and the text's margins on either side.
    QPalette::ColorGroup group_;
    int textMargin_;
};

}  // namespace ui
