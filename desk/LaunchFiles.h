#pragma once
// The part of a launch that can be undone: writes MENUS.TMP, LOG.TMP and
// APPBATCH.BAT in the directory of this wrapper's launch files
// (LaunchDirectory) and makes that directory current. launchButton then leaves graphics and exits.

#include <cstdint>
#include <string>

#include "desk/Launch.h"

class TextFile;

class LaunchFiles {
  public:
    // The message the desk window shows when a launch file cannot be written.
    static constexpr const char* cannotWrite = "Cannot write the launch file.";

    // deskPath: the desk program's own path in DOS form. Returns CmdNone when
    // everything is in place for the exit, else the refusal: CmdDriveError
    // (a disk error on the program's drive), CmdStateUnreachable (a
    // read-only desk without a state directory) or CmdLaunchNotWritten (a
    // launch file could not be written). Then DeskState.criticalErrorMessage
    // says why and nothing of this attempt is left behind.
    static int prepare(const LaunchTarget& button, const std::string& deskPath);

    // The lines of APPBATCH.BAT, without line ends.
    static std::string batchText(const LaunchTarget& button, const std::string& deskPath);

  private:
    static bool driveFailed(const std::string& path);
    static bool writeLines(const std::string& path, const std::string& lines);
    static bool writeMenus();
    static bool writeLog(const std::string& title);
    static bool enterConfigDir();
    static int refuse(bool menusWritten, bool logWritten);
};
