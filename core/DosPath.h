#pragma once
// A DOS file name taken apart the way DOS does it: leading blanks skipped,
// a drive letter and colon at the start, the directory up to and including
// the last backslash (a slash counts as one), then the file name.

#include <string>

class DosPath {
  public:
    explicit DosPath(const std::string& text);

    const std::string& drive() const { return drive_; }         // "C:" or empty
    const std::string& directory() const { return directory_; } // "\APPS\" or empty
    const std::string& name() const { return name_; }           // the rest
    // Drive number 0 (A) to 25 (Z), or -1 when there is no drive letter.
    int driveNumber() const;
    // The directory as a cd command takes it: without its trailing backslash,
    // except that the root stays "\".
    std::string cdDirectory() const;

  private:
    std::string drive_;
    std::string directory_;
    std::string name_;
};
