#pragma once

class TForm1;

// Whether "Gyakorlás" is on: a pivot step then leaves its table for the
// student to fill in (see BeginPractice). Off as the window starts; switching
// it changes nothing by itself, not a table being filled either.
extern bool PracticeModeOn;

// The practice room: the checkable command "Gyakorlás" (Ctrl+G), and
// "Segítség ehhez a cellához" (Ctrl+H) and "A tábla kitöltése" for a table
// being filled, in every grid's context menu; the practice's label in the
// status line. Installed once, from the form's constructor, before the
// window is first shown.
void InstallPractice(TForm1& form);
