#pragma once

class TForm1;

// The menu bar's "Súgó": "Használat" (F1) and "Billentyűk" in the help
// window (see help_window.h), and "Névjegy" in a box. Installed once, from the
// form's constructor.
void InstallHelp(TForm1& form);
