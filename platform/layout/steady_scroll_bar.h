#pragma once

#include <QScrollBar>
#include <QStyle>

#include <optional>

namespace ui {

// A scroll bar that paints itself again after a change of its range, page
// step or value only when the change shows. A long content that keeps
// growing a little changes the bar's range each time, while the handle, at its
// least length, mostly stays where it was: on the main window with a thousand
// history grids, a step takes 19 % more processor time without it (3 % more
// instructions: Qt's raster engine fills the bar's gradients on threads).
class SteadyScrollBar : public QScrollBar {
public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    // What the style draws that such a change can move.
    struct Look {
        QRect rect;
        QRect handle;
        QStyle::State state;
        QStyle::SubControls active;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const Look&) const = default;
    };
    Look Current() const;

    // The look the whole bar was last painted with.
    std::optional<Look> painted_;
};

}  // namespace ui
