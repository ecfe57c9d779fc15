#pragma once
// The state DOS keeps for the whole machine: the drive table, the current
// drive and each drive's current directory (held as host names below the
// drive's root), the notes for the next program, the critical-error handler
// and what the layer keeps of its lookups. The program's top makes the one
// machine of a run (a local of its main, a member of the desk's DeskApp, a
// test's own); while it lives it is the one the DOS services (Dos::...) act
// on, and its end saves the shared state and hands the services back to the
// machine it replaced, if any (a test's machine made inside the program's).

#include "platform/dos/Dos.h"
#include "platform/dos/DriveTable.h"
#include "platform/dos/ListingCache.h"
#include "platform/dos/StartLookupCache.h"
#include "platform/machine/InstalledMachine.h"
#include "platform/os/FileSystem.h"
#include "platform/os/HostFileSystem.h"

#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

// What a host path is, with the host's error when the look failed.
struct LookedKind {
    PathKind kind = PathKind::Missing;
    int error = 0;
};

class DosMachine : public InstalledMachine<DosMachine> {
  public:
    // Made from the layer settings (TOVANDEL_DRIVES, TOVANDEL_DOS_STATE) as
    // they are now, and the process's working directory.
    DosMachine();
    ~DosMachine();

    DriveTable& drives() { return drives_; }
    // The file system the drives lie on: the host's own unless a program
    // handed another (Dos::useFileSystem).
    FileSystem& files() { return *files_; }
    void useFiles(FileSystem& files) { files_ = &files; }
    // The host's own, with the locks taken through it.
    FileSystem& hostFiles() { return host_; }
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

    // The handler of critical errors (Dos::setCriticalErrorHandler).
    CriticalErrorHandler& criticalErrorHandler() { return criticalErrors_; }
    ListingCache& listings() { return listings_; }
    // What each host path is, for a stretch of lookups (DosPathResolver).
    StartLookupCache<LookedKind>& statuses() { return statuses_; }
    // The host paths of refused files already told on the error output.
    std::set<std::string>& refusalsTold() { return refusalsTold_; }
    // Whether a replacement waits until its file is on the disk.
    bool& durableReplacements() { return durableReplacements_; }
    // Where the numbers of scratch files' names come from.
    std::random_device& scratchNumbers() { return scratchNumbers_; }

  private:
    // The host directory of the running program, empty when unknown.
    static std::string programDirectory();
    DriveTable drives_;
    HostFileSystem host_;
    FileSystem* files_;
    // The shared state file was there when this program started.
    bool stateFound_ = false;
    int current_ = 2;
    std::array<std::vector<std::string>, DriveTable::driveCount> directories_;
    std::map<std::string, std::string> notes_;
    CriticalErrorHandler criticalErrors_;
    ListingCache listings_;
    StartLookupCache<LookedKind> statuses_;
    std::set<std::string> refusalsTold_;
    bool durableReplacements_ = true;
    std::random_device scratchNumbers_;
};
