#pragma once

#include <string>

namespace automation::calc {

// The program that starts the office: the one named by the environment
// variable BAZIS_OFFICE when set (the start program of another installation,
// or a script that runs one; a bare name such as "soffice" is looked for
// along PATH, as a shell does), else the office the program was built with.
std::string OfficeProgram();

}  // namespace automation::calc
