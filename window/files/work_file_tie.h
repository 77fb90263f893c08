#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

// What ties the window's work to a file: where Ctrl+S saves it, and the
// work file's text of the work as it was when it was last opened or saved,
// which tells whether it has changed since.
class WorkFileTie {
public:
    // Where the work is saved without asking; empty while there is no such
    // file, as after opening a text table.
    const QString& Path() const { return path_; }

    // Whether the work came from a file or was saved.
    bool Tied() const { return text_.has_value(); }

    // Whether the work came from a file or was saved, and its text (see
    // bazis::WorkFileText, never empty) now differs from what it was then.
    bool ChangedSince(const QByteArray& workText) const { return text_ && *text_ != workText; }

    // The work was opened from, or saved at, path (empty: from a file that
    // is no work file) and its text was then workText.
    void Tie(QString path, QByteArray workText);

    // The work is tied to path and has changed since in ways not known here,
    // as a recovery copy gives it back: it counts as changed until it is
    // saved or another file is opened.
    void TieChanged(QString path) { Tie(std::move(path), QByteArray()); }

    // The work touched no file, as at start.
    void Untie();

private:
    QString path_;
    std::optional<QByteArray> text_;
};

// The tie of the one main window's work.
extern WorkFileTie WorkFile;
