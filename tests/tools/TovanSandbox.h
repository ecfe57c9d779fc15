#pragma once
// A throw-away directory in which the built tovan runs: bin/ holds a copy of
// tovan (its own directory, where it looks for TOVAN.BAT and tovandel), and
// the whole directory is drive D:, beside C: = the host root.

#include <filesystem>
#include <string>

#include "support/ScratchDrive.h"

class TovanSandbox {
  public:
    struct Result {
        int status = -1;
        std::string out;
        std::string err;
    };

    TovanSandbox();

    const std::filesystem::path& root() const { return drive_.root(); }
    std::filesystem::path bin() const { return root_ / "bin"; }
    // The drive table that makes the sandbox drive D: (C: the host root),
    // for the test's own look at it as tovan's programs see it.
    std::string driveTable() const { return drive_.driveTable(); }

    // Writes a file below the root, turning LF line ends into CR LF.
    void writeDos(const std::string& relative, const std::string& text) const;
    // Copies a file of tests/fixtures/tovan below the root.
    void copyFixture(const std::string& fixture, const std::string& relative) const;
    // Writes an executable shell script below the root.
    void writeScript(const std::string& relative, const std::string& text) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;

    // Runs tovan with the arguments (shell words) from the root directory;
    // environment is extra "NAME=value" words for it.
    Result run(const std::string& arguments, const std::string& environment = "") const;

  private:
    ScratchDrive drive_{ScratchDrive::ForChildren{}};
    const std::filesystem::path& root_ = drive_.root();
};
