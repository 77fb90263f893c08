#pragma once

#include <QString>
#include <QStringList>

// The work files and text tables opened or saved lately, newest first, kept
// in the user's settings of the program (QSettings under the application's
// organisation and name), so that every start of the program shares them.
// Where the settings cannot be written, nothing is kept and nothing fails.

inline constexpr int kRecentFileLimit = 8;

// Names the application, once at its start, for the settings it keeps:
// ~/.config/bazis/bazis.conf, or under XDG_CONFIG_HOME where that is set.
void NameTheProgramsSettings();

// The files, as absolute paths.
QStringList RecentFiles();

// The file at path was opened or saved: it comes first, an older entry of it
// goes, and so does the oldest entry beyond the limit.
void RememberRecentFile(const QString& path);

// The file at path is no longer offered.
void ForgetRecentFile(const QString& path);

// "Lista törlése": no file is offered.
void ForgetRecentFiles();
