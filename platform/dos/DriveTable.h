#pragma once
// Which host directory stands for each drive letter. A drive whose letter is
// not in the table, or whose directory is missing (an empty diskette drive),
// is not ready.

#include <array>
#include <string>
#include <vector>

class FileSystem;

class DriveTable {
  public:
    static constexpr int driveCount = 26;

    // Replaces the table from a text such as "C=/;D=/srv/games". Entries
    // that are not a letter, '=' and an absolute host path are ignored; a
    // text without any usable entry gives the default table (C: = /).
    // Roots are kept with their links resolved through `files`.
    void configure(const std::string& setting, FileSystem& files);
    // Host directory of a drive (0 = A), empty when unmapped or out of range.
    const std::string& root(int drive) const;
    bool mapped(int drive) const { return !root(drive).empty(); }
    // C: when mapped, else the first mapped drive, else C:.
    int preferredDrive() const;
    // The mapped drive whose root is the longest prefix of an absolute host
    // path, with the rest of the path as its components; -1 when none.
    int driveOf(const std::string& hostPath, std::vector<std::string>& rest) const;

    // Makes sure a drive reaches the host directory: when no drive holds it,
    // the directory becomes a drive of its own on the last free letter
    // before Z: (Z: is left to DOSBox, which keeps its own drive there).
    // Returns the drive that reaches it, -1 when no letter is free.
    int reach(const std::string& hostDir, FileSystem& files);

    // The components of an absolute host path after normalising it.
    static std::vector<std::string> components(const std::string& hostPath);
    // An absolute host path made of a root and components below it.
    static std::string join(const std::string& root, const std::vector<std::string>& parts);

  private:
    std::array<std::string, driveCount> roots_;
};
