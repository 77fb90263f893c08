#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What ties the window's work to a file: where Ctrl+S saves it, and the
// work file's text of the work as it was when it was last opened or saved,
// which tells whether it has changed since.
class WorkFileTie {
public:
    // Where the work is saved without asking, a work file's name; empty while
    // there is no such file, as after opening a text table.
    const QString& Path() const { return path_; }

    // Whether the work is tied to a file: it came from one, or the user asked
    // to save it, even when that save failed.
    bool Tied() const { return tied_; }

    // Whether the work is tied to a file and its text (see
    // bazis::WorkFileText) is not what was last opened or saved: it differs,
    // or no save has succeeded yet.
    bool ChangedSince(const QByteArray& workText) const { return tied_ && (!text_ || *text_ != workText); }

    // The work was opened from, or saved at, path (empty: from a file Ctrl+S
    // does not save over) and its text was then workText.
    void Tie(QString path, QByteArray workText);

    // The user asked to save the work and named a file: from now on it is
    // tied, whether or not the save succeeds.
    void AskedToSave();

    // The work touched no file, as at start.
    void Untie();

private:
    QString path_;
    std::optional<QByteArray> text_;
    bool tied_ = false;
};

// The tie of the one main window's work.
extern WorkFileTie WorkFile;
