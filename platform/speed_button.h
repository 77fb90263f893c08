#pragma once

#include <QToolButton>

#include <functional>
#include <string>

namespace ui {

// A button that never takes the keyboard focus, so clicking it leaves the focus
// (and an open cell editor) where it was. Flat draws it without a frame except
// while the mouse is over it or it is pressed; it never stays pressed.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);

    void SetCaption(const std::string& caption);
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat) { setAutoRaise(flat); }

    std::function<void()> OnClick;
};

}  // namespace ui
