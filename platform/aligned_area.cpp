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

// Each control's order is read once: a window may hold hundreds of them.
std::vector<QWidget*> AlignedTo(const std::vector<QWidget*>& controls, TAlign align) {
    std::vector<std::pair<long long, QWidget*>> ordered;
    for (QWidget* control : controls)
        if (Align(control) == align) ordered.emplace_back(AlignOrder(control), control);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> aligned;
    for (const auto& entry : ordered) aligned.push_back(entry.second);
    return aligned;
}

}  // namespace

AlignedArea::AlignedArea(QWidget* parent) : QWidget(parent) {}

int AlignedArea::ContentHeight() const {
    const QMargins margins = contentsMargins();
    int stacked = margins.top() + margins.bottom();
    int lowestEdge = 0;
    for (const QWidget* control : Controls(this)) {
        if (Align(control) == alNone) {
            lowestEdge = std::max(lowestEdge, control->geometry().bottom() + 1);
        } else {
            stacked += control->height();
        }
    }
    return std::max(stacked, lowestEdge);
}

void AlignedArea::Realign() {
    if (realigning_) return;
    realigning_ = true;
    emit ContentHeightChanged(ContentHeight());

    const std::vector<QWidget*> controls = Controls(this);
    const QRect area = contentsRect();
    int top = area.top();
    for (QWidget* control : AlignedTo(controls, alTop)) {
        control->setGeometry(area.left(), top, area.width(), control->height());
        top += control->height();
    }
    int bottom = area.bottom() + 1;
    for (QWidget* control : AlignedTo(controls, alBottom)) {
        bottom -= control->height();
        control->setGeometry(area.left(), bottom, area.width(), control->height());
    }
    if (isVisible()) {
        for (QWidget* control : controls) {
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) control->show();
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
