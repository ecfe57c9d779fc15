#pragma once
// A host directory as the root of a drive of its own. Names of the files
// below it, seen through that drive, stay short whatever the host path
// holds (blanks, long or non-ASCII names) and stay the same when the
// directory is moved or copied elsewhere and given its drive again.

#include "platform/os/HostFileSystem.h"

#include <string>

class DirectoryDrive {
  public:
    // A drive is settled before the DOS layer's machine is made, since the
    // table it settles is the one the machine starts from: it looks at the
    // host's own file system (one of its own), or at the one given.
    DirectoryDrive();
    explicit DirectoryDrive(FileSystem& files) : files_(&files) {}

    // Settles the host path against the start directory and picks its
    // drive from the drive table text (TOVANDEL_DRIVES; empty: the default
    // table): the drive whose root it already is, else D:, else the first
    // free letter after D:. False, with reason() set, when the path cannot
    // serve.
    [[nodiscard]] bool settle(const std::string& argument, const std::string& startDirectory,
                              const std::string& driveSetting);

    const std::string& directory() const { return directory_; } // absolute host path
    const std::string& reason() const { return reason_; }
    int drive() const { return drive_; }                // 0 = A
    std::string root() const;                           // "D:\"
    const std::string& table() const { return table_; } // the new TOVANDEL_DRIVES

  private:
    HostFileSystem host_;
    FileSystem* files_;
    std::string directory_;
    std::string reason_;
    std::string table_;
    int drive_ = -1;
};
