/*
 * Picks the copy's name lazily. The first Write makes the folder and claims a fresh name together
 * with its lock, and later writes and removals reuse that path.
 */
#include "window/recovery/owned_copy.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

#include "files/file_bytes.h"
#include "files/file_errors.h"
#include "window/recovery/recovery_folder.h"
#include "window/recovery/recovery_texts.h"

namespace {

// Names taken by other programs, or by copies left for a later start, are
// passed over; this many in a row means something else is wrong.
constexpr int kNameAttempts = 100;

}  // namespace

std::unique_ptr<QLockFile> LockOfCopy(const QString& copy) {
    auto lock = std::make_unique<QLockFile>(LockPathOf(copy));
    lock->setStaleLockTime(0);
    return lock;
}

OwnedCopy::OwnedCopy(QString path, std::unique_ptr<QLockFile> lock)
    : folder_(QFileInfo(path).absolutePath()), path_(std::move(path)), lock_(std::move(lock)) {}

void OwnedCopy::Write(const QByteArray& bytes) {
    if (!lock_) Claim();
    bazis::WriteFileBytes(path_, bytes);
}

void OwnedCopy::Remove() {
    // Before the first write no name is taken, so there is nothing to remove.
    if (!path_.isEmpty()) QFile::remove(path_);
}

void OwnedCopy::Claim() {
    MakeRecoveryFolder(folder_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = NewCopyPath(folder_, attempt);
        std::unique_ptr<QLockFile> lock = LockOfCopy(path);
        if (!lock->tryLock(0)) {
            // The lock is held elsewhere, so the name is taken; try the next one.
            if (lock->error() == QLockFile::LockFailedError) continue;
            if (lock->error() == QLockFile::PermissionError) throw bazis::file_errors::NoWritePermission();
            throw recovery_texts::LockNotMade();
        }
        // The lock was free but the file exists, so this is a copy left for a later start. Its
        // lock is released again when lock goes out of scope here.
        if (QFileInfo::exists(path)) continue;
        path_ = path;
        lock_ = std::move(lock);
        return;
    }
    throw recovery_texts::NoFreeName();
}
