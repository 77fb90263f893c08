#include "platform/aligned_area.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/align.h"

namespace ui {

namespace {

bool ExplicitlyHidden(const QWidget* control) {
    return control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

std::vector<QWidget*> Controls(const QWidget* area) {
    std::vector<QWidget*> controls;
    for (QObject* child : area->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && !ExplicitlyHidden(control)) controls.push_back(control);
    }
    return controls;
}

struct Placed {
    QWidget* control;
    TAlign align;
    long long order;
};

// Each control's alignment and order are read once per layout: a window may
// hold a thousand of them, and reading one is a lookup by name.
std::vector<Placed> PlacedControls(const QWidget* area) {
    std::vector<Placed> placed;
    for (QWidget* control : Controls(area)) {
        const TAlign align = Align(control);
        placed.push_back({control, align, align == alNone ? 0 : AlignOrder(control)});
    }
    return placed;
}

std::vector<QWidget*> AlignedTo(const std::vector<Placed>& placed, TAlign align) {
    std::vector<const Placed*> ordered;
    for (const Placed& entry : placed)
        if (entry.align == align) ordered.push_back(&entry);
    std::sort(ordered.begin(), ordered.end(), [](const Placed* a, const Placed* b) { return a->order < b->order; });
    std::vector<QWidget*> aligned;
    for (const Placed* entry : ordered) aligned.push_back(entry->control);
    return aligned;
}

// layoutShift: how far below the top of the contents rectangle the layout starts.
int ContentHeightOf(const std::vector<Placed>& placed, QMargins margins, int layoutShift) {
    int stacked = margins.top() + margins.bottom();
    int lowestEdge = 0;
    for (const Placed& entry : placed) {
        if (entry.align == alNone) {
            lowestEdge = std::max(lowestEdge, entry.control->geometry().bottom() + 1 - layoutShift);
        } else {
            stacked += entry.control->height();
        }
    }
    return std::max(stacked, lowestEdge);
}

// Moves a control only when it is not there already: a layout may hold a
// thousand controls that stay, and telling Qt about each would cost a pass
// over their siblings at the next paint.
void Place(QWidget* control, const QRect& bounds) {
    if (control->geometry() != bounds) control->setGeometry(bounds);
}

}  // namespace

AlignedArea::AlignedArea(QWidget* parent) : QWidget(parent) {}

void AlignedArea::SetLayoutHeight(int height) { layoutHeight_ = height; }

int AlignedArea::LayoutHeight() const { return layoutHeight_; }

QRect AlignedArea::LayoutRect() const {
    QRect layout = contentsRect();
    if (layoutHeight_ > 0) layout.setTop(layout.bottom() + 1 - layoutHeight_);
    return layout;
}

int AlignedArea::ContentHeight() const {
    return ContentHeightOf(PlacedControls(this), contentsMargins(), LayoutRect().top() - contentsRect().top());
}

void AlignedArea::Realign() {
    if (realigning_) return;
    realigning_ = true;
    // A layout asked for before this one, as by a child that came, would only
    // repeat it, a whole pass over the children later.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    const std::vector<Placed> placed = PlacedControls(this);
    emit ContentHeightChanged(ContentHeightOf(placed, contentsMargins(), LayoutRect().top() - contentsRect().top()));

    const QRect area = LayoutRect();
    int top = area.top();
    for (QWidget* control : AlignedTo(placed, alTop)) {
        Place(control, QRect(area.left(), top, area.width(), control->height()));
        top += control->height();
    }
    int bottom = area.bottom() + 1;
    for (QWidget* control : AlignedTo(placed, alBottom)) {
        bottom -= control->height();
        Place(control, QRect(area.left(), bottom, area.width(), control->height()));
    }
    if (isVisible()) {
        for (const Placed& entry : placed) {
            if (!entry.control->testAttribute(Qt::WA_WState_ExplicitShowHide)) entry.control->show();
        }
    }
    realigning_ = false;
}

bool AlignedArea::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
            break;
        case QEvent::LayoutRequest:
            Realign();
            return true;
        default:
            break;
    }
    return QWidget::event(event);
}

void AlignedArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Realign();
}

}  // namespace ui
