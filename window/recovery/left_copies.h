#pragma once

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

#include "window/recovery/recovery_text.h"

// A copy that a program which is gone left in the folder: its lock is this
// program's now, and what it holds has been read.
struct LeftCopy {
    QString path;
    std::unique_ptr<QLockFile> lock;
    RecoveredWork recovered;
};

// Offers the copies left in folder, newest first, asking of each
// recovery_texts::kRestoreQuestion: "Igen" gives it back, and the rest are
// left for a later start; "Nem" removes it; "Később" leaves it. A copy that
// cannot be read is not offered but set aside (see SetAsidePathOf), and one
// box says so first. The copies of programs still running are not touched.
// The copy to restore, if any.
std::optional<LeftCopy> OfferLeftCopies(const QString& folder);
