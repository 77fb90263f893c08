#pragma once

class TForm1;

// The commands the menu bar brings of its own: "Kilépés" (Ctrl+Q), which
// closes the window as its close button does, with the question about
// changed work; and the grids' clipboard commands ("Másolás", "Teljes tábla
// másolása", "Beillesztés"; see ui::ClipboardCommands), brought up to date
// whenever their menu opens. Installed with the menu bar.
void InstallMenuBarCommands(TForm1& form);
