/*
 * Keeps the list as one string-list value in QSettings and reads it afresh on each call, so each
 * change reads, edits and writes the whole list.
 */
#include "window/recent/recent_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("recentFiles");

void Keep(const QStringList& paths) {
    QSettings settings;
    // An empty list removes the key rather than storing an empty value.
    if (paths.isEmpty()) {
        settings.remove(kKey);
    } else {
        settings.setValue(kKey, paths);
    }
}

}  // namespace

void NameTheProgramsSettings() {
    QCoreApplication::setOrganizationName(QStringLiteral("bazis"));
    QCoreApplication::setApplicationName(QStringLiteral("bazis"));
}

QStringList RecentFiles() { return QSettings().value(kKey).toStringList(); }

void RememberRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = RecentFiles();
    // Comparing absolute paths makes a file opened by a relative name move up rather than appear
    // twice. With eight listed, a new file drops the oldest.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    Keep(paths.mid(0, kRecentFileLimit));
}

void ForgetRecentFile(const QString& path) {
    QStringList paths = RecentFiles();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    Keep(paths);
}

void ForgetRecentFiles() { Keep({}); }
