#pragma once
// Directories that belong to one running program (a session's own working
// files) and must go when that program has been killed outright, which
// leaves no chance to remove them. The program holds a file inside alive
// (FileSystem::holdAlive, which names this machine in it) for as long
// as it runs; a sweep removes only a directory whose holder file no living
// program holds. On a network file system, whose locks may not reach other
// machines, a holder file naming another machine (or another mount of the
// share) goes only once untouched for a week, however long its program
// runs (a game played for hours); one of this machine through this mount is
// judged by its lock; one naming nothing (an earlier version's) once
// untouched for half an hour. A directory without a holder file goes once
// nothing has changed in it for a while (its program died before it took
// the hold, or was of an earlier version). Process numbers are never looked
// at: programs in other process namespaces or on other machines keep their
// directories.

#include <string>

class HeldDirectories {
  public:
    // The subdirectories of the DOS directory `directory` whose host names
    // `isOwn` accepts, judged as above by the holder file `holderName`
    // inside and, without one, by `quietSeconds` since a name in the
    // directory last came or went; each abandoned one is removed with the
    // regular files in it (one holding anything else stays). The number
    // removed.
    static int removeAbandoned(const std::string& directory, bool (*isOwn)(const std::string&),
                               const std::string& holderName, double quietSeconds);
    // How long a holder file naming another machine must lie untouched on a
    // network file system before it is taken for abandoned.
    static constexpr double quietSecondsElsewhere = 7 * 24 * 3600;
};
