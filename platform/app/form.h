#pragma once

#include <QSize>
#include <QWidget>

#include <functional>
#include <string>

class QMenuBar;
class QStatusBar;

namespace ui {

class AlignedArea;
class ClientScroller;

// A top-level window whose client area scrolls vertically, never sideways
// (see ClientScroller). Controls of the form have ClientArea() as their parent.
// The window is centred on the screen when first shown.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    QWidget* ClientArea() const;

    void SetCaption(const std::string& caption);
    void SetClientSize(int width, int height);

    // The menu bar above the client area and the status bar below it, each
    // made when first asked for. The window grows by their heights, as they
    // stand when it is first shown, so that the client area keeps the size
    // it was given and every control its place in it.
    QMenuBar* MenuBar();
    QStatusBar* StatusBar();

    // Scales the client size, the font and the place and size of every control
    // on the form by multiplier / divisor, as the form resource's 96-pixel-per-
    // inch sizes are scaled for the screen. Controls added later keep their size.
    void ScaleBy(int multiplier, int divisor);

    // Runs once the application has created the form.
    std::function<void()> OnCreate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The window's size for the client size and the bars it has.
    void FitToClient();

    QSize clientSize_;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    AlignedArea* client_ = nullptr;
    ClientScroller* scroller_ = nullptr;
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
