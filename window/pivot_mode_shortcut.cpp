#include "window/pivot_mode_shortcut.h"

#include <QKeySequence>
#include <QShortcut>

#include "window/form1.h"

void InstallPivotModeShortcut(TForm1& form) {
    const QKeySequence key(Qt::CTRL | Qt::Key_M);
    // Not a key of the button's own, which would show it pressed for a moment:
    // its flat look stays the only sign of the mode. A click, as here, leaves
    // the focus and an open cell editor where they are.
    auto* shortcut = new QShortcut(key, &form);
    shortcut->setContext(Qt::WindowShortcut);
    // One press, one switch: a held key does not flicker between the modes.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, form.SpeedButton1, &QAbstractButton::click);
    form.SpeedButton1->setToolTip(
        QStringLiteral("Főelem-választó mód be- és kikapcsolása (%1)").arg(key.toString(QKeySequence::NativeText)));
}
