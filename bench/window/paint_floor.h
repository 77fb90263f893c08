#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStaticText>

#include <vector>

#include "platform/grid/string_grid.h"

// The least a repaint of grids can cost: what the grids show of their tables
// (the grounds, every shown cell's text and every grid line) painted with
// QPainter straight into an image of the window's size, from texts laid out
// and shaped once when it is made. A yardstick for a step's paint, as the
// bare window is for the first paint.
class PaintFloor {
public:
    // The cells of grids as they are shown now inside window.
    PaintFloor(const QWidget& window, const std::vector<const ui::TStringGrid*>& grids);

    // Paints it all once.
    void Paint();

private:
    struct Cell {
        QRect rect;
        QPointF textAt;
        QStaticText text;
        bool fixed = false;
    };
    struct Grid {
        QRect shown;
        std::vector<Cell> cells;
        // Where the grid lines run: right of each column, under each row.
        std::vector<int> lineXs, lineYs;
    };

    QImage image_;
    std::vector<Grid> grids_;
};
