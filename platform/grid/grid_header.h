#pragma once

#include <QHeaderView>

class QAbstractButton;

namespace ui {

// Which edges of a fixed cell get a grid line.
struct FixedLines {
    bool vertical = true;
    bool horizontal = true;
};

// Draws one fixed cell: button-coloured, its text at the left (laid out once,
// see ShapedLine), a line along its right and bottom edges as the lines ask.
void PaintFixedCell(QPainter& painter, const QRect& rect, const QPalette& palette,
                    const QString& text, FixedLines lines);

// The fixed row (horizontal) or fixed column (vertical) of a grid: sections
// of one fixed size that can neither be clicked, moved nor resized.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, int sectionSize, QWidget* parent);

    FixedLines Lines() const { return lines_; }
    void SetLines(FixedLines lines);

    // The size the grid gives a fixed cell, without measuring the labels as
    // a header does: a grid's fixed row and column do not grow with them, and
    // measuring them took 2 million instructions of every step.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    FixedLines lines_;
};

// Paints the corner button of a table view where the fixed row and column
// meet, as a fixed cell with the lines of the given header.
class GridCorner : public QObject {
public:
    GridCorner(QAbstractButton* corner, const GridHeader* lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* corner_;
    const GridHeader* lines_;
};

}  // namespace ui
