#pragma once
// The session the tests' desk windows are handed: the tests' desk state,
// a launcher that records what it would start instead of ending the test,
// and the clipboard. Each fixture resets it.

#include <vector>

#include "desk/DeskSession.h"
#include "support/TestDesk.h"
#include "ui/Commands.h"

inline std::vector<LaunchTarget>& recordedLaunches() {
    static std::vector<LaunchTarget> list;
    return list;
}

inline int recordLaunch(const LaunchTarget& target) {
    recordedLaunches().push_back(target);
    return CmdNone;
}

inline DeskSession& testSession() {
    static DeskSession session{testDeskState(), recordLaunch, ButtonEntry(), std::string(),
                               IconPixels{}};
    return session;
}

// A fresh session on the tests' state (which the caller resets), recording
// its launches.
inline void resetTestSession() {
    DeskSession& session = testSession();
    session.launcher = recordLaunch;
    session.clipboard = ButtonEntry();
    session.pictureRefusedTold.clear();
    session.iconPicture = IconPixels{};
    recordedLaunches().clear();
}
