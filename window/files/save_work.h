#pragma once

class TForm1;

// Ctrl+S, "Mentés": saves the window's work in its work file, asking for one
// the first time (as SaveWorkAs). False when the user cancelled the choice. A
// failed save throws with the text of its error box, and the file the work
// is tied to stays as it was.
bool SaveWork(TForm1& form);

// Ctrl+Shift+S, "Mentés másként…": asks for a file, saves the work there and
// ties it to that file. Once a file is named, the work is tied (see
// WorkFileTie::AskedToSave), so that closing asks about it even when this
// save fails.
bool SaveWorkAs(TForm1& form);
