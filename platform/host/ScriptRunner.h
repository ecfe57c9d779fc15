#pragma once
// The scripted host's driver: takes the commands of the script one by one,
// each only when the program has consumed the input of the one before and a
// main-loop pass has followed. Keys and mouse changes become host events and
// take the same path as real input.

#include <string>

class ScriptRunner {
  public:
    // Reads and checks the whole script; a missing file or a malformed line
    // is reported on standard error and ends the run with status 3.
    // startDirectory resolves relative screenshot names.
    static void load(const std::string& hostPath, const std::string& startDirectory);
    // Called on every pump: runs the next command when its time has come;
    // after the last one closes graphics and ends the run with status 2.
    static void step();
    // Called at the end of every main-loop pass: moves the virtual clock
    // while a `wait` runs.
    static void passEnded();
};
