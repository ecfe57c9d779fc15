#pragma once
// A run of a program that other programs ask about: is it still going? The
// run holds a lock on a run file of its own for as long as it lasts, and
// names itself by a text of its machine and that file. The lock tells:
// every process of the machine sees it, whatever process namespace it runs
// in, and no crash outlives it. A process number tells nothing of the kind:
// it means nothing outside its own namespace or machine, and is soon given
// to another process.

#include <string>

class HostRun {
  public:
    enum class State { Running, Ended, Unknown };

    // Holds a lock on the run file (it must be there) for the rest of this
    // process. False when it cannot be locked.
    static bool hold(const std::string& runFile);
    // This process's own run file, made in the temporary directory ($TMPDIR,
    // else /tmp) and held at the first call, removed at a normal exit; a
    // child made by fork gets one of its own. Empty when none can be made.
    static const std::string& ownRunFile();
    // The beginning of the names of those run files.
    static constexpr const char* runFilePrefix = "tovandel-run-";

    // The text that names a run: "host NAME machine ID boot ID mounts NS
    // file PATH", for this machine and the run file given.
    static std::string identity(const std::string& runFile);
    // Whether the run the text names still goes:
    //  - on this machine since its last start (the same boot id): the lock on
    //    its run file tells; a run file gone from the same mount namespace
    //    has ended;
    //  - on this machine before its last start: ended;
    //  - on another machine, or a run file of another mount namespace that
    //    this one does not see: unknown.
    static State state(const std::string& identity);
};
