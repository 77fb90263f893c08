#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QScrollArea;

namespace ui {

class AlignedArea;

// A top-level window whose client area scrolls vertically, never sideways.
// Controls of the form have ClientArea() as their parent. While the content
// fits, the client area is exactly as high as the window's inside and aligned
// controls stack along its edges; once the aligned controls need more height,
// a vertical scroll bar appears and the area is exactly as high as they need.
// Adding a control neither resizes the window nor scrolls it. The window is
// centred on the screen when first shown.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    QWidget* ClientArea() const;

    void SetCaption(const std::string& caption);
    void SetClientSize(int width, int height);

    // Scales the client size, the font and the place and size of every control
    // on the form by multiplier / divisor, as the form resource's 96-pixel-per-
    // inch sizes are scaled for the screen. Controls added later keep their size.
    void ScaleBy(int multiplier, int divisor);

    // Runs once the application has created the form.
    std::function<void()> OnCreate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QScrollArea* scroller_;
    AlignedArea* client_;
    bool placed_ = false;
};

// The pixels per inch the form resource's sizes are given for.
inline constexpr int kDesignPixelsPerInch = 96;

// The screen's logical pixels per inch.
int ScreenPixelsPerInch();

// The font of a form resource: the family, or the closest sans-serif at hand,
// with characters the given number of pixels high.
QFont ResourceFont(const char* family, int pixelHeight);

}  // namespace ui
