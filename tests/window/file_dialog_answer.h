#pragma once

// Answers the file dialogs that open while it lives, from a timer, as a user
// who types a name and presses Return (or Escape for no name), so that no
// test waits on a dialog nobody closes.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace testing_support {

class FileDialogAnswer {
public:
    // An empty path cancels.
    explicit FileDialogAnswer(QString path) : path_(std::move(path)) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            poll_.stop();
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            if (dialog == answered_) {
                ADD_FAILURE() << "the file dialog stayed open after its answer";
                dialog->reject();
                return;
            }
            answered_ = dialog;
            titles_ << dialog->windowTitle();
            kinds_ << QStringList{dialog->labelText(QFileDialog::LookIn), dialog->labelText(QFileDialog::FileName),
                                  dialog->labelText(QFileDialog::FileType), dialog->labelText(QFileDialog::Reject),
                                  dialog->testOption(QFileDialog::DontUseNativeDialog) ? "Qt" : "native"};
            if (path_.isEmpty()) {
                dialog->reject();
                return;
            }
            // The dialog opens in its name field, which has the focus while
            // the name is typed there, and Return accepts the dialog.
            // The headless platform leaves the window that was active so.
            QApplication::setActiveWindow(dialog);
            auto* field = qobject_cast<QLineEdit*>(dialog->focusWidget());
            if (!field || !field->hasFocus()) {
                ADD_FAILURE() << "the file dialog's name field has no focus";
                dialog->reject();
                return;
            }
            field->setText(path_);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Not asked again while the window is made active.
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll_.start(); });
        poll_.start();
    }

    // The titles of the dialogs answered, in turn.
    const QStringList& Titles() const { return titles_; }

    // What kind of dialog each was: its labels, its cancel button and
    // whether it was Qt's own.
    const QList<QStringList>& Kinds() const { return kinds_; }

private:
    QString path_;
    QTimer poll_;
    QStringList titles_;
    QList<QStringList> kinds_;
    QPointer<QFileDialog> answered_;
};

}  // namespace testing_support
