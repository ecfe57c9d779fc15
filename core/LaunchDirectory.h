#pragma once
// Where the launch files of one wrapper lie. Two wrappers may run desks on
// the same desk directory at once (two terminals, two users of a shared
// desk): each must run the launch file its own desk wrote and bring back
// its own pages and log line. So a wrapper that shares its machine state
// with the desk gets a directory of its own for APPBATCH.BAT, MENUS.TMP and
// LOG.TMP: "TW" and six base-36 digits, ".RUN", made in the directory the
// launch files would otherwise lie in, and named (by its host path) in a
// note of the shared state, which the wrapper keeps for the whole session
// and whose end removes it. Without a shared state (a desk
// started by hand) the files lie where they always did.

#include <string>

#include "core/Desk.h"
#include "core/LaunchHold.h"

class LaunchDirectory {
  public:
    // The DOS directory (ending in '\', or empty for the current one) of
    // this wrapper's launch files, for reading back what the last launch
    // left. `named` is false when the wrapper shares its state but has named
    // no directory of this desk yet: then no launch of this session left
    // anything to read.
    static std::string current(const Desk& desk, bool& named);
    // The same for writing a launch: the wrapper's directory is made and
    // named in the shared state when it has none yet. Empty `made` false
    // when it cannot be made; then the launch is refused.
    static std::string forLaunch(const Desk& desk, bool& made);
    // At a stop: this wrapper's launch files and their directory go, and the
    // shared state names none any more.
    static void release(const Desk& desk);
    // Where the launch files would lie without a wrapper's own directory
    // (drive and directory, ending in '\'): a program whose button names no
    // directory runs there, as it always did.
    static std::string shared(const Desk& desk);
    // At the end of the wrapper's session (the wrapper's own exit): its
    // hold goes, and the directory its note names goes with the launch
    // files a program that ran last left in it. Nothing else of it is
    // touched.
    static void endSession(LaunchHold& hold);
    // In the wrapper, after each desk: the directory the shared state names
    // is held (its holder file, RUN.LCK, locked) in `hold`, the wrapper's
    // own, for as long as the wrapper lives, so that a desk starting on the
    // same directory can tell the directories of wrappers killed outright
    // from those of live ones.
    static void holdForSession(LaunchHold& hold);
    // At a desk's start: the directories of this kind in this desk's base
    // directory that no living wrapper holds go with what they hold (one
    // never held goes once nothing changed in it for a minute). Another
    // wrapper's, alive on this machine, in another process namespace or
    // (holding it on a network drive) on another machine, stays.
    static int sweepAbandoned(const Desk& desk);
    static constexpr const char* holderName = "RUN.LCK";
    static constexpr double quietSeconds = 60;
    // The name of the note of the shared state that holds the directory.
    static constexpr const char* noteName = "LAUNCHDIR";
    // True for a name this class gives a wrapper's directory.
    static bool isOwnName(const std::string& name);
};
