/*
 * Gives every path the recovery code uses: the folder, new copy names, and the copies found. The
 * lock and set-aside names are derived by appending to a copy's path.
 */
#include "window/recovery/recovery_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "files/file_errors.h"

namespace {

const QString kCopyPrefix = QStringLiteral("mentetlen-");
const QString kCopySuffix = QStringLiteral(".bazis");
constexpr QFile::Permissions kUserOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOthers =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

}  // namespace

QString RecoveryFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative or unset XDG_STATE_HOME falls back to the home default. cleanPath then removes a
    // trailing slash, so it cannot double.
    if (!QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/bazis"));
}

void MakeRecoveryFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir()) {
        // An existing folder open to group or others is narrowed to the user alone; if that fails,
        // it counts as no write permission.
        if ((info.permissions() & kOthers) && !QFile::setPermissions(folder, kUserOnly))
            throw bazis::file_errors::NoWritePermission();
        return;
    }
    // Each folder made here, the parents too, is the user's alone, as the
    // XDG base directories must be.
    QDir dir(QStringLiteral("/"));
    // Walks down from the root, so the path is taken as absolute, creating each missing part.
    for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
        if (!dir.exists(part) && !dir.mkdir(part, kUserOnly)) {
            if (!QFileInfo(dir.absolutePath()).isDir()) throw bazis::file_errors::NoSuchFolder();
            throw bazis::file_errors::NoWritePermission();
        }
        if (!dir.cd(part)) throw bazis::file_errors::NoSuchFolder();
    }
}

QString NewCopyPath(const QString& folder, int attempt) {
    QString name = kCopyPrefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-' +
                   QString::number(QCoreApplication::applicationPid());
    // Attempt 0 adds nothing; attempt 3 adds -3 after the process id, so one process can try many
    // names within the same second.
    if (attempt > 0) name += u'-' + QString::number(attempt);
    return QDir(folder).filePath(name + kCopySuffix);
}

QStringList CopiesIn(const QString& folder) {
    const QDir dir(folder);
    QStringList copies;
    // Only names ending in the copy suffix match, so the lock and set-aside files beside a copy
    // are never listed. QDir::Time puts the newest first.
    for (const QString& name :
         dir.entryList({kCopyPrefix + u'*' + kCopySuffix}, QDir::Files | QDir::Hidden, QDir::Time))
        copies << dir.filePath(name);
    return copies;
}

QString LockPathOf(const QString& copy) { return copy + QStringLiteral(".lock"); }

QString SetAsidePathOf(const QString& copy) { return copy + QStringLiteral(".hibas"); }
