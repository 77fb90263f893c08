#pragma once

#include <QString>

#include <string>
#include <vector>

#include "files/file_errors.h"

// The texts of the recovery copy's boxes, said in one place.
namespace recovery_texts {

// The question at start, for each copy a program that is gone left.
inline constexpr char kRestoreQuestion[] =
    "A program legutóbb nem zárult be rendesen. Visszaállítja a mentetlen munkát?";

// No copy can be written in folder, for reason; said once.
bazis::FileError CannotKeepCopy(const QString& folder, const std::string& reason);

// Why a copy cannot be written: its lock file cannot be made, or every name
// tried is taken.
bazis::FileError LockNotMade();
bazis::FileError NoFreeName();

// Copies that could not be read, each set aside under a new name, with why.
struct SetAside {
    QString path;
    std::string reason;
};
bazis::FileError UnreadableCopies(const std::vector<SetAside>& copies);

}  // namespace recovery_texts
