#include "platform/grid/grid_header.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "platform/grid/shaped_text.h"

namespace ui {

namespace {

// The text as QPainter::drawText puts it at the left of textRect, centred
// across: the line's top at a fraction of a pixel where the heights differ
// by an odd number, and cut off at the text's rectangle only where it is
// wider than that.
void PaintFixedText(QPainter& painter, const QRect& cell, const QRect& textRect, const QString& text) {
    if (const ShapedText* shaped = ShapedLine(painter.font(), text)) {
        const QPointF at(textRect.x(), textRect.y() + (textRect.height() - shaped->Height()) / 2);
        shaped->Paint(painter, at, shaped->Width() > textRect.width() ? textRect : cell);
        return;
    }
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

}  // namespace

void PaintFixedCell(QPainter& painter, const QRect& rect, const QPalette& palette,
                    const QString& text, FixedLines lines) {
    painter.fillRect(rect, palette.button());
    painter.setPen(palette.color(QPalette::ButtonText));
    constexpr int kTextMargin = 3;
    PaintFixedText(painter, rect, rect.adjusted(kTextMargin, 0, -kTextMargin, 0), text);
    // As the grid's own lines, filled rather than drawn (see TStringGrid).
    const QColor line = palette.color(QPalette::Dark);
    if (lines.vertical) painter.fillRect(rect.right(), rect.top(), 1, rect.height(), line);
    if (lines.horizontal) painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, line);
}

GridHeader::GridHeader(Qt::Orientation orientation, int sectionSize, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
    setDefaultSectionSize(sectionSize);
    setSectionResizeMode(QHeaderView::Fixed);
    // paintEvent paints every pixel, and so the header has no opaque part for
    // the window to gather (see TStringGrid).
    viewport()->setAutoFillBackground(false);
}

void GridHeader::SetLines(FixedLines lines) {
    lines_ = lines;
    viewport()->update();
}

QSize GridHeader::sizeHint() const {
    return orientation() == Qt::Horizontal ? QSize(defaultSectionSize(), minimumHeight())
                                           : QSize(minimumWidth(), defaultSectionSize());
}

void GridHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    // Beyond the last fixed cell lies the grid's own ground, as beside the
    // last data cell.
    QRect beyond = viewport()->rect();
    const int end = length() - offset();
    if (orientation() == Qt::Horizontal) {
        beyond.setLeft(end);
    } else {
        beyond.setTop(end);
    }
    if (beyond.isEmpty()) return;
    QPainter painter(viewport());
    painter.fillRect(beyond, palette().base());
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // A vertical header does not inherit the font of the grid's ancestors;
    // the labels use the grid's own, as the data cells do.
    painter->setFont(parentWidget()->font());
    PaintFixedCell(*painter, rect, palette(), text, lines_);
}

GridCorner::GridCorner(QAbstractButton* corner, const GridHeader* lines)
    : QObject(corner), corner_(corner), lines_(lines) {
    corner_->installEventFilter(this);
}

bool GridCorner::eventFilter(QObject* watched, QEvent* event) {
    if (watched != corner_ || event->type() != QEvent::Paint) return false;
    QPainter painter(corner_);
    PaintFixedCell(painter, corner_->rect(), corner_->palette(), {}, lines_->Lines());
    return true;
}

}  // namespace ui
