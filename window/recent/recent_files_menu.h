#pragma once

class TForm1;

// "Legutóbbi fájlok" in the menu bar: a submenu of the recent files (see
// recent_files.h), numbered, each opening its file as Ctrl+O would; a file
// that no longer exists gives the box of a file that cannot be opened and is
// dropped from the list. "Lista törlése" at the end empties it. Installed
// once, from the form's constructor.
void InstallRecentFiles(TForm1& form);
