#pragma once
// The part of a launch that can be undone: writes MENUS.TMP, LOG.TMP and
// APPBATCH.BAT in the directory of this wrapper's launch files
// (LaunchDirectory) and makes that directory current. launchButton then leaves graphics and exits.

#include <cstdint>
#include <string>

#include "desk/Launch.h"

struct DeskState;
class TextFile;

// One launch of the desk `state` describes (its directory, its levels, its
// options); the state's disk-error note says what went wrong.
class LaunchFiles {
  public:
    explicit LaunchFiles(DeskState& state) : state_(state) {}

    // The message the desk window shows when a launch file cannot be written.
    static constexpr const char* cannotWrite = "Cannot write the launch file.";

    // deskPath: the desk program's own path in DOS form. Returns CmdNone when
    // everything is in place for the exit, else the refusal: CmdDriveError
    // (a disk error on the program's drive), CmdStateUnreachable (a
    // read-only desk without a state directory) or CmdLaunchNotWritten (a
    // launch file could not be written). Then the state's
    // diskError.message says why and nothing of this attempt is left behind.
    int prepare(const LaunchTarget& button, const std::string& deskPath);

    // The lines of APPBATCH.BAT, without line ends.
    std::string batchText(const LaunchTarget& button, const std::string& deskPath) const;

  private:
    bool driveFailed(const std::string& path);
    static bool writeLines(const std::string& path, const std::string& lines);
    bool writeMenus() const;
    bool writeLog(const std::string& title) const;
    bool enterConfigDir() const;
    int refuse(bool menusWritten, bool logWritten);
    std::string configFile(const char* name) const { return launchDirectory_ + name; }

    DeskState& state_;
    // The directory of this wrapper's launch files, settled once a launch begins.
    std::string launchDirectory_;
};
