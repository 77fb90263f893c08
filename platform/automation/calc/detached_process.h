#pragma once

#include <string>
#include <vector>

namespace automation::calc {

// Starts a program in a session of its own, with stdin, stdout and stderr on
// /dev/null and no parent to wait for it: it outlives this program and never
// holds its terminal. Returns false when the program could not be run.
bool StartDetached(const std::vector<std::string>& command);

}  // namespace automation::calc
