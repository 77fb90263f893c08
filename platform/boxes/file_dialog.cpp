#include "platform/boxes/file_dialog.h"

#include <QFileInfo>

namespace ui {

FileDialog::FileDialog(QWidget* parent, const QString& title, const QString& folder, AcceptMode mode)
    : QFileDialog(parent, title, folder) {
    // A desktop's own dialog would keep neither the texts nor the ending.
    setOption(DontUseNativeDialog);
    setAcceptMode(mode);
    const bool saving = mode == AcceptSave;
    setFileMode(saving ? AnyFile : ExistingFile);
    setLabelText(LookIn, QStringLiteral("Hely:"));
    setLabelText(FileName, QStringLiteral("Fájlnév:"));
    setLabelText(FileType, QStringLiteral("Fájltípus:"));
    setLabelText(Accept, saving ? QStringLiteral("Mentés") : QStringLiteral("Megnyitás"));
    setLabelText(Reject, QStringLiteral("Mégse"));
}

void FileDialog::RequireSuffix(const QString& suffix) { requiredSuffix_ = suffix; }

QString FileDialog::Choose() {
    if (exec() != Accepted || selectedFiles().isEmpty()) return {};
    return selectedFiles().front();
}

// Qt adds a default suffix only to a name without a dot, and asks about
// replacing the file named as typed: the name is completed first.
void FileDialog::accept() {
    const QStringList files = selectedFiles();
    if (!requiredSuffix_.isEmpty() && !files.isEmpty()) {
        const QString& file = files.front();
        if (!QFileInfo(file).isDir() && !file.endsWith(u'.' + requiredSuffix_, Qt::CaseInsensitive)) {
            // Qt leaves the name field alone while it has the focus.
            QWidget* typing = focusWidget();
            if (typing) typing->clearFocus();
            selectFile(file + u'.' + requiredSuffix_);
            if (typing) typing->setFocus();
        }
    }
    QFileDialog::accept();
}

}  // namespace ui
