#pragma once
// Where the files of a launch (APPBATCH.BAT, MENUS.TMP, LOG.TMP) and the
// usage log go. A desk whose configuration directory the user may write
// keeps them there. A read-only desk (a kiosk, or a desk an administrator
// keeps on a network drive for many users) still launches: its files go to
// a directory of the user's own, $XDG_STATE_HOME/tovandel/<desk> (else
// ~/.local/state/...), one for each desk, reached through a mapped drive so
// that APPBATCH.BAT stays a DOS batch file.

#include <string>

#include "core/Desk.h"

class StateDirectory {
  public:
    // The DOS directory (ending in '\', or empty for the current one) for the
    // launch files and the usage log; empty too when a read-only desk has no
    // state directory a drive leads to (then launchable() is false).
    static std::string forLaunch(const Desk& desk);
    // False when the desk is read-only and no mapped drive reaches its state
    // directory: a launch would have nowhere to write its files.
    static bool launchable(const Desk& desk);
    // The host directory a read-only desk uses, from the environment and the
    // host path of its configuration directory.
    static std::string hostDirectory(const std::string& deskHostPath);
    static constexpr const char* unreachable =
        "No drive leads to this user's state directory: the program was not run.";
};
