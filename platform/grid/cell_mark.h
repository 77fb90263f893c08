#pragma once

class QColor;
class QPainter;
class QPalette;
class QRect;

namespace ui {

// Frames a grid's marked cell, whose rectangle in the viewport is cell: two
// pixels wide in the text colour, which stands out on the cells' ground and on
// the selection's highlight alike. The frame lies inside the cell, clear of its
// grid lines, so that repainting the cell repaints it too. A cell outside the
// counts, whose rectangle is not valid, has none.
void PaintCellMark(QPainter& painter, const QRect& cell, const QPalette& palette);

// Frames one of the cells a grid points out besides its marked cell: as the
// mark, in the palette's link colour, so that the two tell apart.
void PaintFramedCell(QPainter& painter, const QRect& cell, const QPalette& palette);

// A frame two pixels wide in colour, inside the cell as the mark's.
void PaintCellFrame(QPainter& painter, const QRect& cell, const QColor& colour);

}  // namespace ui
