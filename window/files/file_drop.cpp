#include "window/files/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "platform/core/handler.h"
#include "window/files/open_work.h"
#include "window/form1.h"

namespace {

// The local files a drag carries; none when it carries anything else.
QStringList DroppedFiles(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        files << url.toLocalFile();
    }
    return files;
}

class FileDrop : public QObject {
public:
    explicit FileDrop(TForm1& form) : QObject(&form), form_(form) {
        form.setAcceptDrops(true);
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &form_) return false;
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDropEvent*>(event);
                if (!DroppedFiles(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const QStringList paths = DroppedFiles(drop->mimeData());
                if (paths.isEmpty()) return true;
                drop->acceptProposedAction();
                // Opened once the drop has ended, so that the program the file
                // came from is not kept waiting by a question or an error box.
                QMetaObject::invokeMethod(
                    this, [this, paths] { ui::RunHandler([this, &paths] { OpenOneFile(form_, paths); }); },
                    Qt::QueuedConnection);
                return true;
            }
            default:
                return false;
        }
    }

private:
    TForm1& form_;
};

}  // namespace

void InstallFileDrop(TForm1& form) { new FileDrop(form); }
