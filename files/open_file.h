#pragma once

#include <QString>

#include "files/work.h"

namespace bazis {

// Work files over this size are refused unread; so are text tables over
// kTextTableLimit.
inline constexpr qint64 kWorkFileLimit = 64 * 1024 * 1024;
inline constexpr qint64 kTextTableLimit = 1024 * 1024;

// The ending of a work file's name, without its dot.
inline constexpr char kWorkFileSuffix[] = "bazis";

// The work the file at path holds, as opening it gives it: a work file, or
// a text table (a name ending in ".tsv", ".csv" or ".txt", in any case) as
// a work of that one table in edit mode, without steps. A file that starts
// as a work file does ("{" and its "format" key) is read as one whatever its
// name. Anything wrong with the file throws FileError with the whole text of
// the box that says so, naming the file.
Work ReadFileToOpen(const QString& path);

// Whether path is named as a work file: its name ends in ".bazis", in any
// case. Only such a file is saved over without asking for a name.
bool HasWorkFileName(const QString& path);

}  // namespace bazis
