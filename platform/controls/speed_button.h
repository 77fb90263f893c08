#pragma once

#include <QToolButton>

#include <functional>
#include <string>

namespace ui {

// A button that never takes the keyboard focus, so clicking it leaves the focus
// (and an open cell editor) where it was. Flat draws it without a frame except
// while the mouse is over it or it is pressed; it never stays pressed.
// Assistive tools read it as checked while it is flat, with the description
// given for its present look.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent);

    void SetCaption(const std::string& caption);
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat);

    // The accessible description while flat and while raised.
    void SetFlatDescriptions(const std::string& flat, const std::string& raised);

    std::function<void()> OnClick;

signals:
    // The look changed to flat or back to raised.
    void FlatChanged(bool flat);

private:
    void Describe();

    QString flatDescription_;
    QString raisedDescription_;
};

}  // namespace ui
