#pragma once

#include <QGlyphRun>
#include <QList>
#include <QRectF>

class QFont;
class QPainter;
class QString;

namespace ui {

// One line of text laid out and shaped, left to right, ready to be painted
// any number of times: laying a text out and shaping it costs a hundred
// times what painting its glyphs does.
class ShapedText {
public:
    // The text laid out anew (see ShapedLine, which keeps them); a text of
    // one line only.
    static ShapedText Shape(const QFont& font, const QString& text, int elideWidth);

    // Paints the glyphs with the painter's pen, the line's top left at
    // topLeft, cut off at the edges of within where they reach beyond it.
    void Paint(QPainter& painter, QPointF topLeft, const QRect& within) const;

    // The line's height (its ascent and descent) and the width of what it
    // paints.
    qreal Height() const { return height_; }
    qreal Width() const { return width_; }

private:
    QList<QGlyphRun> glyphs_;
    qreal height_ = 0;
    qreal width_ = 0;
    // Where the glyphs' ink may reach, from the line's top left.
    QRectF ink_;
};

// The text laid out in font as Qt lays out one line; where elideWidth is not
// negative, a text wider than that ends in "…" within it, as QFontMetrics
// elides it, at the line's height and baseline of the whole text. Each
// distinct text, font and width is laid out once and kept while it is among
// the many used last; what this returns stays valid until the next call.
// nullptr for a text of more than one line, which this does not lay out.
const ShapedText* ShapedLine(const QFont& font, const QString& text, int elideWidth = -1);

}  // namespace ui
