#pragma once
// Running host programs for the batch interpreter: a command line through the
// host shell or a program with an argument vector, in a given directory, with
// the terminal inherited, waiting for the exit status. Also the small bits of
// process environment the interpreter needs around that.

#include <string>
#include <vector>

class HostProcess {
  public:
    // Runs the command through /bin/sh -c in the host directory (empty: the
    // current one). Returns the exit status 0-255, 128 + the signal number
    // for a program killed by a signal, -1 when no process could be started.
    [[nodiscard]] static int runShell(const std::string& command, const std::string& directory);
    // Runs the program (host path) with the arguments after argument 0.
    // Results as for runShell; -1 also when the program cannot be executed.
    [[nodiscard]] static int runProgram(const std::string& program,
                                        const std::vector<std::string>& arguments,
                                        const std::string& directory);
    // What the program (host path) writes to its standard output, at most
    // limit bytes; its input and error output are the null device. Empty
    // when it cannot be started.
    static std::string outputOf(const std::string& program,
                                const std::vector<std::string>& arguments, std::size_t limit);
    // Sets an environment variable for this process and its children.
    [[nodiscard]] static bool setEnvironment(const std::string& name, const std::string& value);
    // Creates a new empty file with a unique name in the host's temporary
    // directory ($TMPDIR, else /tmp); returns its path, empty on failure.
    [[nodiscard]] static std::string createTemporaryFile(const std::string& prefix);
    // The same, held for as long as this process lives (HostFiles::holdAlive;
    // `handle` is kept open until then), so that removeAbandonedTemporaryFiles
    // of another process, in whatever process namespace, leaves it alone.
    [[nodiscard]] static std::string createHeldTemporaryFile(const std::string& prefix, int& handle);
    // Removes the files of createHeldTemporaryFile with this prefix that no
    // living process holds and that were not written in the last minute, as
    // a process killed outright leaves them (on a network file system only
    // those also untouched for half an hour). The number removed.
    static int removeAbandonedTemporaryFiles(const std::string& prefix);
    // Removes the file (at most one) when this process is ended by a hang-up
    // (its terminal or session closed), an interrupt or a termination request,
    // and then ends as the signal would have ended it.
    static void removeWhenEnded(const std::string& path);
    // Host path of the running executable, empty if unknown.
    static std::string executablePath();
    // This process's id.
    static int processId();
    // True while a process of that id runs on this machine.
    static bool running(int processId);
    // True when something of that host path exists.
    static bool pathExists(const std::string& hostPath);
};
