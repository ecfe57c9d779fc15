#pragma once
// The desk directory as a drive of its own. The desk names its page files
// by its configuration directory; seen through a drive whose root is the
// desk directory, those names stay short whatever the host path (blanks,
// long or non-ASCII names), and a desk directory moved or copied elsewhere
// opens again with all its pages.

#include <string>

class DeskDrive {
  public:
    // Whether a directory argument is a host path (to be given a drive)
    // rather than a DOS path: it has no drive letter and no backslash.
    static bool isHostPath(const std::string& argument);

    // Settles the host path against the start directory and picks its
    // drive from the drive table text (TOVANDEL_DRIVES; empty: the default
    // table): the drive whose root it already is, else D:, else the first
    // free letter after D:. False, with reason() set, when the path cannot
    // serve.
    bool settle(const std::string& argument, const std::string& startDirectory,
                const std::string& driveSetting);

    const std::string& directory() const { return directory_; } // absolute host path
    const std::string& reason() const { return reason_; }
    int drive() const { return drive_; }                // 0 = A
    std::string root() const;                           // "D:\"
    const std::string& table() const { return table_; } // the new TOVANDEL_DRIVES

  private:
    std::string directory_;
    std::string reason_;
    std::string table_;
    int drive_ = -1;
};
