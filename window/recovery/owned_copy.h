#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>
#include <utility>

// The recovery copy of this program: its path and the lock beside it, which
// holds the program's id while the program runs, so that no other program
// offers, touches or removes the copy. Both are taken at the first write, or
// taken over with a copy restored at start, and the lock goes with the
// object: a copy left behind then is offered at the next start.
class OwnedCopy {
public:
    explicit OwnedCopy(QString folder) : folder_(std::move(folder)) {}
    // A copy left by a program that is gone, whose lock this program holds now.
    OwnedCopy(QString path, std::unique_ptr<QLockFile> lock);

    const QString& Folder() const { return folder_; }

    // Writes bytes as the whole copy, atomically: an older copy stays as it
    // was when the write fails, which throws FileError with the reason.
    void Write(const QByteArray& bytes);

    // Removes the copy; the name and the lock stay for the next write.
    void Remove();

private:
    // A new name in the folder, made first, with the lock beside it taken.
    void Claim();

    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// The lock of a copy's path, held by no one yet, that counts as stale only
// once the program that took it is gone (by its id, its name and the boot):
// a running program's copy is never taken, however old its lock.
std::unique_ptr<QLockFile> LockOfCopy(const QString& copy);
