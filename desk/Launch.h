#pragma once
// Starting a button's program: the desk writes APPBATCH.BAT (and MENUS.TMP,
// LOG.TMP), leaves graphics and exits; the wrapper TOVAN.BAT runs the launch
// file, which ends by starting the wrapper, and so the desk, again.

#include <functional>
#include <string>

struct DeskState;

// What the launch needs of a page button.
struct LaunchTarget {
    std::string path;    // drive and directory to change to (may be empty)
    std::string program; // the command
    std::string title;
    int waitAfter = 0;
    int isBatchFile = 0;
    // Where the button lies, for the desk's record of what ran: its page
    // file and its place there (-1: not a button of a page).
    std::string pageFile;
    int place = -1;
};

// What starts a button's program for the desk. The desk's top hands the real
// one (launchButton on its state) to the windows it makes; tests hand one that
// records. It returns only when the launch is refused, with the code of the
// refusal.
using Launcher = std::function<int(const LaunchTarget& target)>;

// Writes the launch files of the desk `state` describes and ends the program
// with status 0. Returns only when the launch is refused, with the code of the
// refusal (see LaunchFiles::prepare).
int launchButton(DeskState& state, const LaunchTarget& button);
