#pragma once

#include <QString>

class TForm1;

// The keys of the window's commands as HTML: for each menu of the menu bar,
// each of its commands that has a key, with the key as the command has it.
QString KeysPage(TForm1& form);
