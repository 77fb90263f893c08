#pragma once

class TForm1;

// A file dropped on the window opens as with Ctrl+O (see OpenWorkFile): one
// local file at a time, more are refused with a box as on the command line
// (see OpenOneFile); anything but local files is not taken. Installed once.
void InstallFileDrop(TForm1& form);
