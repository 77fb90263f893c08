#pragma once

#include <QByteArray>

#include "files/work.h"

namespace bazis {

// The work file (.bazis): UTF-8 JSON text, described in the README, named by
// its "format" and with a version; a reader refuses a newer one.
inline constexpr char kWorkFileFormat[] = "bazis";
inline constexpr int kWorkFileVersion = 1;

// The work as the text of a work file, its number texts as they stand,
// with the decimal separator in force recorded beside them. An exact value
// is written only where it is not the one the cell's text spells. Laid out
// to be read: a line for each row of a table.
QByteArray WorkFileText(const Work& work);

// The work a work file's text holds, its data cells' number texts (those
// ParseNumber accepts with the file's separator) given the separator in
// force. Anything that is not a whole, valid work file of a version this
// program reads, and one of more than kMaxSteps steps, throws FileError
// saying what is wrong and where.
Work ReadWorkFile(const QByteArray& text);

}  // namespace bazis
