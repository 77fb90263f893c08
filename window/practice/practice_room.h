#pragma once

#include <QObject>
#include <QPointer>

#include <string>

#include "window/practice/practice_view.h"

class QAction;
class QLabel;
class TForm1;

// The practice room's parts of the window, made once by InstallPractice and
// owned by the form: the main grid's view while a table is being filled, the
// practice's label in the status line, and the commands that work on the
// table being filled, which are enabled only meanwhile.
class PracticeRoom : public QObject {
    Q_OBJECT
public:
    explicit PracticeRoom(TForm1& form);

    // The room of a form it was installed on.
    static PracticeRoom& Of(TForm1& form);

    const PracticeView& View() const { return view_; }

    // Shows text in the status line, where a screen reader reads it; an
    // empty text leaves the line empty.
    void Say(const std::string& text);

    void SetTableCommands(QAction* help, QAction* fill);
    void EnableTableCommands(bool enabled);

private:
    PracticeView view_;
    QLabel* status_;
    QPointer<QAction> help_;
    QPointer<QAction> fill_;
};
