#pragma once
// The state DOS keeps for the whole machine: the drive table, the current
// drive and each drive's current directory (held as host names below the
// drive's root). Created on first use from the layer settings and the
// process's working directory, and never destroyed, so that it serves
// static constructors and exit handlers alike.

#include "platform/dos/DriveTable.h"
#include "platform/os/FileSystem.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class DosMachine {
  public:
    static DosMachine& instance();

    DriveTable& drives() { return drives_; }
    // The file system the drives lie on: the host's own unless a program
    // handed another (Dos::useFileSystem).
    FileSystem& files() { return *files_; }
    void useFiles(FileSystem& files) { files_ = &files; }
    int currentDrive() const { return current_; }
    void selectDrive(int drive);
    const std::vector<std::string>& directory(int drive) const;
    void setDirectory(int drive, const std::vector<std::string>& parts);
    // Every drive at its root, the preferred drive current.
    void resetDirectories();
    // Takes drive and directory from a host directory (the working
    // directory at start); the preferred drive at its root when no drive
    // holds it.
    void startIn(const std::string& hostDir);
    // The drive and directory of the program's own file become current;
    // false (and nothing changes) when no drive holds it.
    [[nodiscard]] bool enterProgramDirectory();
    // Makes the host working directory follow the current directory, so
    // that programs started from here begin in it.
    void followOnHost() const;

    // Notes for the next program (Dos::sharedNote); an empty value removes one.
    std::string note(const std::string& name) const;
    void setNote(const std::string& name, const std::string& value);
    bool sharesState() const;

    // The machine-wide state text: the current drive letter on the first
    // line, then "X:/path" for each mapped drive's current directory in
    // host names, then "#name value" for each note. parse() takes it over
    // only when it is well-formed.
    std::string stateText() const;
    [[nodiscard]] bool parseState(const std::string& text);
    void loadShared();
    void saveShared() const;

  private:
    DosMachine();
    // The host directory of the running program, empty when unknown.
    static std::string programDirectory();
    DriveTable drives_;
    FileSystem* files_;
    // The shared state file was there when this program started.
    bool stateFound_ = false;
    int current_ = 2;
    std::array<std::vector<std::string>, DriveTable::driveCount> directories_;
    std::map<std::string, std::string> notes_;
};
