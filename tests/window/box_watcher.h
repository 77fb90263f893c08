#pragma once

// Closes every message box that opens while a watcher lives, from a timer, and
// keeps what each said, so that no test waits on a box nobody closes.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace testing_support {

struct ClosedBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

class BoxWatcher {
public:
    BoxWatcher() {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->buttons().isEmpty()) return;
            ClosedBox seen{box->windowTitle(), box->text(), box->icon(), {}};
            QAbstractButton* chosen = box->buttons().front();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
                if (button->text() == answer_) chosen = button;
            }
            boxes_.push_back(seen);
            allBoxes_.push_back(seen);
            chosen->click();
        });
        poll_.start();
    }

    // From now on a box is closed with its button captioned answer, when it
    // has one; otherwise with its first button.
    void AnswerWith(const QString& answer) { answer_ = answer; }

    // Runs action, lets the error box of a failed handler (which opens once
    // the handler has been left) open and close, and returns the boxes seen.
    // The window that was active before gets the focus back, as the headless
    // platform does not return it when a box closes.
    std::vector<ClosedBox> During(const std::function<void()>& action) {
        boxes_.clear();
        QWidget* active = QApplication::activeWindow();
        action();
        Settle();
        if (active && QApplication::activeWindow() != active) {
            active->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(active));
        }
        return boxes_;
    }

    // Every box closed since the watcher was made, in turn, those that
    // opened outside During too.
    const std::vector<ClosedBox>& AllBoxes() const { return allBoxes_; }

    // The texts alone.
    QStringList TextsDuring(const std::function<void()>& action) {
        QStringList texts;
        for (const ClosedBox& box : During(action)) texts << box.text;
        return texts;
    }

private:
    static void Settle() {
        QElapsedTimer waited;
        waited.start();
        QTest::qWait(20);
        while (QApplication::activeModalWidget() && waited.elapsed() < 5000) QTest::qWait(5);
    }

    QTimer poll_;
    QString answer_;
    std::vector<ClosedBox> boxes_;
    std::vector<ClosedBox> allBoxes_;
};

}  // namespace testing_support
