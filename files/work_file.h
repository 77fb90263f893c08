#pragma once

#include <QByteArray>

#include "files/work.h"

namespace bazis {

// The work file (.bazis): UTF-8 JSON text, described in the README, named by
// its "format" and with a version; a reader refuses a newer one than it
// reads. Version 2 adds the practice figures of a step and the exercise the
// work is to version 1.
inline constexpr char kWorkFileFormat[] = "bazis";
inline constexpr int kWorkFileVersion = 2;

// The work as the text of a work file, of the first version that holds all
// of it (a work without practice figures or an exercise still opens where
// only version 1 is read), its number texts as they stand, with the decimal separator in
// force recorded beside them. An exact value is written only where it is not
// the one the cell's text spells. Laid out to be read: a line for each row
// of a table.
QByteArray WorkFileText(const Work& work);

// The work a work file's text holds, its data cells' number texts (those
// ParseNumber accepts with the file's separator) given the separator in
// force. Anything that is not a whole, valid work file of a version this
// program reads, and one of more than kMaxSteps steps, throws FileError
// saying what is wrong and where.
Work ReadWorkFile(const QByteArray& text);

}  // namespace bazis
