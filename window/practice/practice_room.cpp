#include "window/practice/practice_room.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "window/form1.h"
#include "window/practice/practice_step.h"

PracticeRoom::PracticeRoom(TForm1& form)
    : QObject(&form), view_(Practice, [&form] { AfterPracticeCommit(form); }), status_(new QLabel) {
    // Before the window is first shown, so that it grows by the bar and the
    // client area keeps its size.
    status_->setTextFormat(Qt::PlainText);
    form.StatusBar()->addWidget(status_, 1);
}

PracticeRoom& PracticeRoom::Of(TForm1& form) {
    return *form.findChild<PracticeRoom*>(QString(), Qt::FindDirectChildrenOnly);
}

void PracticeRoom::Say(const std::string& text) { status_->setText(QString::fromStdString(text)); }

void PracticeRoom::SetTableCommands(QAction* help, QAction* fill) {
    help_ = help;
    fill_ = fill;
    EnableTableCommands(false);
}

void PracticeRoom::EnableTableCommands(bool enabled) {
    for (QAction* command : {help_.data(), fill_.data()}) {
        if (command) command->setEnabled(enabled);
    }
}
