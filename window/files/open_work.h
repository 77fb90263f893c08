#pragma once

#include <QString>
#include <QStringList>

class TForm1;

// Opens the file at path in place of the window's work, once MayLeaveWork
// lets the work go: a work file as it was saved, a text table as a new work
// of that table in edit mode (see bazis::ReadFileToOpen). Ctrl+S then saves
// to the work file, and asks for a name after a file whose name is not a
// work file's (a text table, or a work file named as one). A file that
// cannot be opened throws with the text of its error box, and the work
// stays exactly as it was.
void OpenWorkFile(TForm1& form, const QString& path);

// Opens the one file of paths, as the command line names them or a drop
// brings them: more than one are refused as a whole, with the box
// "Egyszerre csak egy fájl nyitható meg.", and the work stays as it was.
void OpenOneFile(TForm1& form, const QStringList& paths);

// Ctrl+O, "Megnyitás…": asks which file, then opens it.
void OpenChosenFile(TForm1& form);
