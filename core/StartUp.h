#pragma once
// The steps of the desk's start-up that need no window, each on its own so
// that they can be run one by one. DeskApp runs them in order, between the
// steps that build the screen.

#include <string>

#include "core/Desk.h"

struct DeskState;
struct DiskErrorNote;

class CommandLine;

class StartUp {
  public:
    // 1: disk errors are noted from here on (in `note`, kept for the whole
    // run) instead of prompting the user.
    static void installCriticalErrorHandler(DiskErrorNote& note);
    // 2: the configuration directory (and the wait for Enter after a launch).
    static Desk evaluateCommandLine(const CommandLine& commandLine);
    // 3: the program's own directory becomes current.
    static void enterProgramDirectory();
    // 4: no launch file is left over, in the configuration directory or in
    // the program's own (now current) one, so stopping the desk ends the
    // wrapper.
    static void deleteLaunchFile(const Desk& desk, const CommandLine& commandLine);
    // 7: the settings, the main title and blankDelay from the options of
    // state.desk (or defaults).
    static void readConfiguration(DeskState& state);
    // Removes what runs cut short left in the desk directory: scratch files
    // of saves, launch directories of wrappers killed outright, MENUS.TMP
    // and LOG.TMP a wrapper-less desk left long ago. It reads the whole
    // directory: the desk calls it in its first idle moment after the first
    // frame, not before it.
    static void sweepLeftovers(const Desk& desk);
    // 8: levelPageFile[0], creating the root page file when it is missing.
    static void ensureRootPage(DeskState& state);
    // After 8: the display this run shows the desk on (from pageCapacity),
    // for the tools that fill its pages while it is not running.
    static void recordDisplay(const DeskState& state);
    // 10: the usage-log line of the program that has just ended.
    static void logReturn(const DeskState& state, const CommandLine& commandLine);
    // 11: the locked desk: TB-9.TBI in the program's own directory. A locked
    // desk never lets page buttons be rearranged.
    static void probeLockedDesk(DeskState& state);
    // 13: reads up to levelCount saved levels from MENUS.TMP into
    // levelPageFile/levelTitle 1 and up, deletes the file and returns how many
    // levels were complete.
    static int restoreLevels(DeskState& state, int levelCount);
    // 16: whether a multitasker wants the time slice back on every pass.
    static void checkMultitasker(DeskState& state);
};
