#pragma once

class TForm1;

// Asked before the window's work goes, as when the window closes or another
// file opens. When the work came from a file or was saved and has changed
// since, or while a table is being filled in practice, asks "Menti a
// változásokat?": "Igen" saves it (as Ctrl+S does), "Nem" lets it go,
// "Mégse" keeps it. True when the work may go; a failed save
// throws with the text of its error box, and the work stays.
bool MayLeaveWork(TForm1& form);
