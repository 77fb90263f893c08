#pragma once

#include <QFileDialog>
#include <QString>

namespace ui {

// The one kind of file dialog the program asks with: Qt's own, whatever the
// desktop, with the program's Hungarian texts on its labels and buttons, so
// that every dialog reads alike and a required ending is added before the
// dialog asks whether to replace a file.
class FileDialog : public QFileDialog {
public:
    // Saving (any name; an existing file only once the user agrees) or
    // opening (an existing file), starting in folder.
    FileDialog(QWidget* parent, const QString& title, const QString& folder, AcceptMode mode);

    // A name chosen to save under that does not end in "." and suffix, in
    // any case, gets it added: "munka.txt" is saved as "munka.txt.bazis".
    void RequireSuffix(const QString& suffix);

    // The file chosen; empty when the user cancelled.
    QString Choose();

protected:
    void accept() override;

private:
    QString requiredSuffix_;
};

}  // namespace ui
