#pragma once

class TForm1;

// Asked before the window's work goes, as when the window closes or another
// file opens. When the work is tied to a file (it came from one, or the user
// asked to save it) and is not as last opened or saved, asks "Menti a változásokat?": "Igen" saves it (as Ctrl+S does), "Nem"
// lets it go, "Mégse" keeps it. True when the work may go; a failed save
// throws with the text of its error box, and the work stays.
bool MayLeaveWork(TForm1& form);
