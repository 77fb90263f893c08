#pragma once

#include <string>

// "Névjegy": the program's name and version, and the libraries it builds on,
// with the versions it runs with.
std::string AboutText();
