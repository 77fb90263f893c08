#pragma once

#include <QString>
#include <QStringList>

// Where the recovery copies live: $XDG_STATE_HOME/bazis, or
// ~/.local/state/bazis where XDG_STATE_HOME is unset or not an absolute path,
// as the XDG base directories are laid out. A copy is state that
// should outlive the program but is worth nothing elsewhere, which is what
// that folder is for (Qt 6.4 names no such location of its own).
QString RecoveryFolder();

// Makes folder, and any parent missing, readable by the user alone (0700).
// Throws FileError with the reason when it cannot.
void MakeRecoveryFolder(const QString& folder);

// A name for a new copy in folder, of this program now; no other program
// picks it, but the caller must check that no copy has it already.
QString NewCopyPath(const QString& folder, int attempt);

// The copies in folder, newest first.
QStringList CopiesIn(const QString& folder);

// The lock beside a copy, and the name a copy that cannot be read is set
// aside under.
QString LockPathOf(const QString& copy);
QString SetAsidePathOf(const QString& copy);
