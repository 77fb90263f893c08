#pragma once

#include <QWidget>

namespace ui {

// A container that lays out its aligned child controls (see SetAlign) inside its
// contents rectangle whenever it is resized or a child comes or goes. Children
// that were never explicitly hidden are shown, as controls are visible unless
// told otherwise.
class AlignedArea : public QWidget {
    Q_OBJECT
public:
    explicit AlignedArea(QWidget* parent = nullptr);

    void Realign();

    // The height the children need: the aligned stacks plus the lowest edge of
    // the controls kept at their own place, with the contents margins.
    int ContentHeight() const;

signals:
    // Emitted by Realign before the children are placed, so that a scrolling
    // owner can grow the area first.
    void ContentHeightChanged(int height);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool realigning_ = false;
};

}  // namespace ui
