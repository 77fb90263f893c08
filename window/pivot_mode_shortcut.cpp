#include "window/pivot_mode_shortcut.h"

#include <QKeySequence>
#include <QShortcut>

#include "window/form1.h"

void InstallPivotModeShortcut(TForm1& form) {
    const QKeySequence key(Qt::CTRL | Qt::Key_M);
    // The button cannot take the focus, so it cannot have a key of its own
    // without taking it; a click leaves the focus and an open editor alone.
    auto* shortcut = new QShortcut(key, &form);
    shortcut->setContext(Qt::WindowShortcut);
    // One press, one switch: a held key does not flicker between the modes.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, form.SpeedButton1, &QAbstractButton::click);
    form.SpeedButton1->setToolTip(
        QStringLiteral("Főelem-választó mód be- és kikapcsolása (%1)").arg(key.toString(QKeySequence::NativeText)));
}
