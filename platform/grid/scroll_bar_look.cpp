#include "platform/grid/scroll_bar_look.h"

#include <QCoreApplication>
#include <QPainter>
#include <QCache>
#include <QImage>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>

namespace ui {

namespace {

// The colours of a palette, as its cache key is not: every grid sets a
// palette of its own, with the same colours. Empty when a brush is more than
// a colour.
QByteArray Colours(const QPalette& palette) {
    QByteArray colours;
    constexpr int kGroups = QPalette::NColorGroups;
    constexpr int kRoles = QPalette::NColorRoles;
    colours.reserve(kGroups * kRoles * sizeof(QRgb));
    for (int group = 0; group < kGroups; ++group) {
        for (int role = 0; role < kRoles; ++role) {
            const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return {};
            const QRgb rgba = brush.color().rgba();
            colours.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
        }
    }
    return colours;
}

// Everything of the option that the look of a scroll bar depends on; where
// the bar sits is not part of it.
QString LookKey(const QStyleOptionSlider& bar, const QByteArray& colours, qreal pixelRatio) {
    return QStringLiteral("bazis-scroll-bar:%1:%2x%3:%4:%5:%6:%7:%8:%9:%10:%11:%12:%13:%14:%15")
        .arg(pixelRatio)
        .arg(bar.rect.width())
        .arg(bar.rect.height())
        .arg(static_cast<int>(bar.state))
        .arg(static_cast<int>(bar.direction))
        .arg(QString::fromLatin1(colours.toBase64()))
        .arg(static_cast<int>(bar.orientation))
        .arg(bar.minimum)
        .arg(bar.maximum)
        .arg(bar.sliderPosition)
        .arg(bar.pageStep)
        .arg(bar.upsideDown)
        .arg(static_cast<int>(bar.subControls))
        .arg(static_cast<int>(bar.activeSubControls))
        .arg(bar.sliderValue);
}

class ScrollBarLooks : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || bar->rect.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QByteArray colours = Colours(bar->palette);
        if (colours.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const qreal pixelRatio = painter->device()->devicePixelRatio();
        const QString key = LookKey(*bar, colours, pixelRatio);
        const QImage* look = looks_.object(key);
        if (!look) {
            auto* painted = new QImage(bar->rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
            painted->setDevicePixelRatio(pixelRatio);
            painted->fill(Qt::transparent);
            QStyleOptionSlider atOrigin = *bar;
            atOrigin.rect.moveTopLeft({0, 0});
            QPainter onLook(painted);
            QProxyStyle::drawComplexControl(control, &atOrigin, &onLook, widget);
            onLook.end();
            look = painted;
            looks_.insert(key, painted, static_cast<qsizetype>(painted->sizeInBytes() / 1024));
        }
        // In bands lower than the 96 rows from which Qt's raster engine hands
        // a copy to its threads, whose waking costs more than copying a bar:
        // a step then takes about a tenth less time on a loaded machine.
        constexpr int kBand = 64;
        const int rows = look->height();
        for (int row = 0; row < rows; row += kBand) {
            const int band = std::min(kBand, rows - row);
            painter->drawImage(QPointF(bar->rect.left(), bar->rect.top() + row / pixelRatio), *look,
                               QRectF(0, row, look->width(), band));
        }
    }

private:
    // Enough for the few looks a window's grids show at once; the oldest go
    // once they fill this many KiB.
    static constexpr qsizetype kKeptKiB = 512;
    mutable QCache<QString, QImage> looks_{kKeptKiB};
};

ScrollBarLooks* Looks() {
    static ScrollBarLooks* looks = [] {
        auto* style = new ScrollBarLooks;
        style->setParent(QCoreApplication::instance());
        return style;
    }();
    return looks;
}

}  // namespace

void KeepScrollBarLooks(QScrollBar* bar) { bar->setStyle(Looks()); }

}  // namespace ui
