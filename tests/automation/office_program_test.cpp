// The office's start program named by BAZIS_OFFICE, found as a shell finds
// a command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "automation/calc/office_program.h"

namespace {

namespace fs = std::filesystem;

class OfficeProgram : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("office_program_" + std::to_string(::getpid()));
        fs::create_directories(folder / "first");
        fs::create_directories(folder / "second");
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
    }

    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        unsetenv("BAZIS_OFFICE");
        fs::remove_all(folder);
    }

    std::string Make(const char* where, const char* name, fs::perms perms) const {
        const fs::path file = folder / where / name;
        std::ofstream(file) << "#!/bin/sh\n";
        fs::permissions(file, perms);
        return file.string();
    }

    std::string Chosen(const std::string& office, const std::string& path) const {
        setenv("BAZIS_OFFICE", office.c_str(), 1);
        setenv("PATH", path.c_str(), 1);
        return automation::calc::OfficeProgram();
    }

    fs::path folder;
    std::string oldPath;
};

TEST_F(OfficeProgram, ABareNameIsTheFirstExecutableFileOfThatNameAlongPath) {
    Make("first", "irodai", fs::perms::owner_read | fs::perms::owner_write);
    const std::string second = Make("second", "irodai", fs::perms::owner_all);
    fs::create_directories(folder / "first" / "mappa");
    const std::string path = (folder / "nincs").string() + ":" + (folder / "first").string() + ":" +
                             (folder / "second").string();
    // Not the file that cannot run, nor a folder of that name.
    EXPECT_EQ(Chosen("irodai", path), second);
    EXPECT_EQ(Chosen("mappa", path), "mappa");
    // A name found nowhere, and one with a folder, stay as they are.
    EXPECT_EQ(Chosen("sehol", path), "sehol");
    EXPECT_EQ(Chosen("./irodai", path), "./irodai");
    EXPECT_EQ(Chosen(second, ""), second);
}

}  // namespace
