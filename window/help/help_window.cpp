#include "window/help/help_window.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTextBrowser>

#include <algorithm>

#include "window/form1.h"
#include "window/help/keys_page.h"

// Outside any namespace, as the resource's initialiser is.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace {

// The window's help, found as its one child of this type: a main window of
// its own, which a screen reader reads as one, around the page.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(TForm1& form) : QMainWindow(&form), page_(new QTextBrowser(this)) {
        setWindowFlag(Qt::Window);
        setWindowTitle(QStringLiteral("Súgó"));
        // Text to read at length, not the form's small design font.
        setFont(QApplication::font());
        page_->setOpenExternalLinks(true);
        page_->document()->setDocumentMargin(12);
        setCentralWidget(page_);
        const int pixelsPerInch = ui::ScreenPixelsPerInch();
        resize(640 * pixelsPerInch / ui::kDesignPixelsPerInch, 600 * pixelsPerInch / ui::kDesignPixelsPerInch);
        PlaceBeside(form);
    }

    static HelpWindow& Of(TForm1& form) {
        auto* help = form.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        return help ? *help : *new HelpWindow(form);
    }

    QTextBrowser& Page() { return *page_; }

    void Show() {
        show();
        raise();
        activateWindow();
    }

protected:
    // The page leaves Escape to its window.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
        } else {
            QMainWindow::keyPressEvent(event);
        }
    }

private:
    // Right of the main window where the screen has room, else left of it,
    // else over it; within the screen.
    void PlaceBeside(const TForm1& form) {
        const QScreen* screen = form.screen();
        if (!screen) return;
        const QRect room = screen->availableGeometry();
        const QRect main = form.frameGeometry();
        QPoint at(main.right() + 1, main.top());
        if (at.x() + width() > room.right() + 1) at.setX(main.left() - width());
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
        move(at);
    }

    QTextBrowser* page_;
};

QString UsageText() {
    InitHelpResource();
    QFile usage(QStringLiteral(":/help/usage.md"));
    usage.open(QIODevice::ReadOnly);
    return QString::fromUtf8(usage.readAll());
}

}  // namespace

void ShowUsage(TForm1& form) {
    HelpWindow& help = HelpWindow::Of(form);
    help.Page().setMarkdown(UsageText());
    help.Show();
}

void ShowKeys(TForm1& form) {
    HelpWindow& help = HelpWindow::Of(form);
    help.Page().setHtml(KeysPage(form));
    help.Show();
}

#include "help_window.moc"
