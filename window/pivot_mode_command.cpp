#include "window/pivot_mode_command.h"

#include <QAction>

#include "window/form1.h"
#include "window/window_commands.h"

void InstallPivotModeCommand(TForm1& form) {
    // Not a key of the button's own, which would show it pressed for a moment:
    // its flat look stays the only sign of the mode on the button. A click, as
    // here, leaves the focus and an open cell editor where they are.
    QAction* command = AddMenuBarCommand(form, QStringLiteral("Főelem-választás"), QKeySequence(Qt::CTRL | Qt::Key_M),
                                         [&form] { form.SpeedButton1->click(); }, MenuEntry::kPivotMode);
    // One press, one switch: a held key does not flicker between the modes.
    command->setAutoRepeat(false);
    command->setCheckable(true);
    command->setChecked(form.SpeedButton1->Flat());
    QObject::connect(form.SpeedButton1, &ui::TSpeedButton::FlatChanged, command, &QAction::setChecked);
    form.SpeedButton1->setToolTip(QStringLiteral("Főelem-választó mód be- és kikapcsolása (%1)")
                                      .arg(command->shortcut().toString(QKeySequence::NativeText)));
}
