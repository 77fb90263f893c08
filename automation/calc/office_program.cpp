#include "automation/calc/office_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace automation::calc {

namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A name without a slash is looked for along PATH, as a shell looks for a
// command (the office is started with execv, which does not): the first
// folder holding an executable file of that name, an empty entry standing
// for the working folder. A name found nowhere stays as it is, and cannot
// start.
std::string FoundOnPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    // What the C library's execvp searches without a PATH.
    std::string_view folders = path ? path : "/bin:/usr/bin";
    for (;;) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        const std::string candidate = (folder.empty() ? std::string(".") : std::string(folder)) + "/" + name;
        if (IsExecutableFile(candidate)) return candidate;
        if (end == std::string_view::npos) return name;
        folders.remove_prefix(end + 1);
    }
}

}  // namespace

std::string OfficeProgram() {
    const char* chosen = std::getenv("BAZIS_OFFICE");
    return chosen && *chosen ? FoundOnPath(chosen) : BAZIS_OFFICE_PROGRAM;
}

}  // namespace automation::calc
