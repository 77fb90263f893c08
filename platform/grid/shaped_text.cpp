#include "platform/grid/shaped_text.h"

#include <QCache>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QTextLayout>

#include <vector>

namespace ui {

namespace {

// Characters Qt's own painting of a text treats as more than a glyph: line
// breaks, tabs and the mark between a text's length variants.
bool LaysOutAsOneLine(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9c || u == QChar::LineSeparator ||
            u == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

// The text as one line, left to right, as an item view and QPainter::drawText
// lay it out.
QTextLine LayOut(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

QRectF InkOf(const QList<QGlyphRun>& glyphs) {
    QRectF ink;
    for (const QGlyphRun& run : glyphs) ink |= run.boundingRect();
    // Anti-aliasing may touch the pixels around the outlines.
    return ink.adjusted(-1, -1, 1, 1);
}

struct Key {
    QString text;
    int font = 0;
    int elideWidth = -1;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font, key.elideWidth); }

// Kept by the application, as its fonts are: they go together.
class ShapedTexts : public QObject {
public:
    const ShapedText* Get(const QFont& font, const QString& text, int elideWidth) {
        if (!LaysOutAsOneLine(text)) return nullptr;
        const Key key{text, FontNumber(font), elideWidth};
        if (const ShapedText* shaped = texts_.object(key)) return shaped;
        auto* shaped = new ShapedText(ShapedText::Shape(font, text, elideWidth));
        texts_.insert(key, shaped);
        return shaped;
    }

private:
    // The fonts met so far, numbered for the keys; a grid's font is a copy of
    // its window's, which compares at the cost of a pointer.
    int FontNumber(const QFont& font) {
        for (std::size_t n = 0; n < fonts_.size(); ++n) {
            if (fonts_[n] == font) return static_cast<int>(n);
        }
        if (fonts_.size() == kFonts) {
            texts_.clear();
            fonts_.clear();
        }
        fonts_.push_back(font);
        return static_cast<int>(fonts_.size() - 1);
    }

    static constexpr std::size_t kFonts = 16;
    // Texts enough for a dozen 15 × 15 tables, the few a window shows at once
    // several times over, in about 2 MB; the least recently used go first.
    static constexpr qsizetype kTexts = 4096;
    std::vector<QFont> fonts_;
    QCache<Key, ShapedText> texts_{kTexts};
};

}  // namespace

const ShapedText* ShapedLine(const QFont& font, const QString& text, int elideWidth) {
    static QPointer<ShapedTexts> texts;
    if (!texts) {
        texts = new ShapedTexts;
        texts->setParent(QCoreApplication::instance());
    }
    return texts->Get(font, text, elideWidth);
}

ShapedText ShapedText::Shape(const QFont& font, const QString& text, int elideWidth) {
    QTextLayout layout(text, font);
    const QTextLine line = LayOut(layout);
    ShapedText shaped;
    // Not the line's height(), which is rounded up to a whole pixel.
    shaped.height_ = line.ascent() + line.descent();
    if (elideWidth < 0 || line.naturalTextWidth() <= elideWidth) {
        shaped.glyphs_ = layout.glyphRuns();
        shaped.width_ = line.naturalTextWidth();
    } else {
        QTextLayout elided(QFontMetrics(font).elidedText(text, Qt::ElideRight, elideWidth), font);
        const QTextLine elidedLine = LayOut(elided);
        shaped.glyphs_ = elided.glyphRuns();
        shaped.width_ = elidedLine.naturalTextWidth();
        // On the whole text's baseline.
        const qreal down = line.ascent() - elidedLine.ascent();
        if (down != 0) {
            for (QGlyphRun& run : shaped.glyphs_) {
                QList<QPointF> positions = run.positions();
                for (QPointF& position : positions) position.ry() += down;
                run.setPositions(positions);
            }
        }
    }
    shaped.ink_ = InkOf(shaped.glyphs_);
    return shaped;
}

void ShapedText::Paint(QPainter& painter, QPointF topLeft, const QRect& within) const {
    const bool inside = QRectF(within).contains(ink_.translated(topLeft));
    // Without a clip of its own, the painter is set free again for less than
    // saving and restoring all of its state costs.
    const bool clipped = painter.hasClipping();
    if (!inside && clipped) {
        painter.save();
        painter.setClipRect(within, Qt::IntersectClip);
    } else if (!inside) {
        painter.setClipRect(within);
    }
    for (const QGlyphRun& run : glyphs_) painter.drawGlyphRun(topLeft, run);
    if (!inside && clipped) {
        painter.restore();
    } else if (!inside) {
        painter.setClipping(false);
    }
}

}  // namespace ui
