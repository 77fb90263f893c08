#pragma once

// Keeps the program's settings (the recent files) in a folder of the test's
// own, named in the environment as the program finds it there.

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "window/recent/recent_files.h"

namespace testing_support {

// configHome as XDG_CONFIG_HOME, and the program's names for its settings.
// Once for the process, before the settings are first read: Qt reads where
// they are only then.
inline void KeepSettingsIn(const QString& configHome) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    NameTheProgramsSettings();
}

}  // namespace testing_support
