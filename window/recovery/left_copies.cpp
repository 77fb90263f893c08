#include "window/recovery/left_copies.h"

#include <QFile>

#include <cstdio>
#include <utility>
#include <vector>

#include "files/file_bytes.h"
#include "files/file_errors.h"
#include "files/open_file.h"
#include "platform/boxes/message_box.h"
#include "window/recovery/owned_copy.h"
#include "window/recovery/recovery_folder.h"
#include "window/recovery/recovery_texts.h"

namespace {

// Where the copy is once set aside; where it was, when it cannot be moved.
QString SetAside(const QString& copy) {
    const QString aside = SetAsidePathOf(copy);
    // rename(2) replaces a file of that name, which only the same copy could have left.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(aside).constData()) != 0) return copy;
    return aside;
}

}  // namespace

std::optional<LeftCopy> OfferLeftCopies(const QString& folder) {
    std::vector<LeftCopy> readable;
    std::vector<recovery_texts::SetAside> unreadable;
    for (const QString& path : CopiesIn(folder)) {
        std::unique_ptr<QLockFile> lock = LockOfCopy(path);
        if (!lock->tryLock(0)) continue;
        // Set aside while its lock is still held.
        try {
            RecoveredWork recovered = ReadRecoveryCopy(bazis::ReadFileBytes(path, bazis::kWorkFileLimit));
            readable.push_back({path, std::move(lock), std::move(recovered)});
        } catch (const bazis::FileError& error) {
            unreadable.push_back({SetAside(path), error.what()});
        }
    }
    if (!unreadable.empty()) ui::ShowErrorBox(recovery_texts::UnreadableCopies(unreadable).what());
    for (LeftCopy& copy : readable) {
        switch (ui::AskYesNoLater(recovery_texts::kRestoreQuestion)) {
            case ui::Answer::Yes: return std::move(copy);
            // Removed while its lock is still held; the lock goes with the list.
            case ui::Answer::No: QFile::remove(copy.path); break;
            case ui::Answer::Cancel: break;
        }
    }
    return std::nullopt;
}
