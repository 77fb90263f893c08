#pragma once

class QWidget;

// While an export waits for the spreadsheet application, the busy cursor is
// shown; when it is done, the window keeps the screen and the keyboard: if
// the office's window takes them in the moments after (a window manager
// activates a new workbook's window as it appears), the window takes them
// back, with the focus where it was.
void ShowExportWaits(QWidget* window);
