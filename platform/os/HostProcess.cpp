/*
 * Starts host programs with fork and execv, waits for them, and looks after the temporary files
 * and signals around such runs. runShell and runProgram share one path, which learns over a pipe
 * whether the program really started; outputOf has its own, because its pipe carries the program's
 * output instead. Temporary files can be made, held by a handle, and swept up later by another
 * process once their holder is gone. A single file name kept in static storage links
 * removeWhenEnded with the signal handler that deletes that file.
 */
#include "platform/os/HostProcess.h"

#include "platform/os/HostFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Only what a signal handler may touch: the name as plain bytes.
char endedFile[4096];

// Uses only calls that are allowed inside a signal handler. The default action must be back before
// raise: the signal is blocked while its handler runs, so the raised one waits until the return
// and then ends the process, and a waiting parent sees a death by that signal.
void removeAndEnd(int signal) {
    unlink(endedFile);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal); // delivered as soon as the handler returns
}

// A program killed by SIGKILL (9) gives 137, one killed by SIGINT (2) gives 130; a program that
// exits with 130 by itself looks the same.
int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

// Runs argv in a child. The parent ignores the terminal's interrupt and quit
// keys while it waits, as a shell does, so Ctrl+C stops the program, not the
// interpreter. A close-on-exec pipe tells a failed exec from a program that
// exits with 127 itself.
int spawn(const std::vector<std::string>& args, const std::string& directory) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the vector by this null. The pointers lead into the strings of args,
    // which must stay unchanged until the child has called execv.
    argv.push_back(nullptr);

    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0) return -1;
    struct sigaction ignore {
    }, oldInt{}, oldQuit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // Ignored before the fork, so that no Ctrl+C can end the parent between fork and wait. The
    // child puts the old actions back, since an ignored signal would stay ignored across execv.
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);

    const pid_t pid = fork();
    if (pid == 0) {
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGQUIT, &oldQuit, nullptr);
        close(failure[0]);
        int error = 0;
        if (!directory.empty() && chdir(directory.c_str()) != 0) error = errno;
        if (error == 0) {
            execv(argv[0], argv.data());
            error = errno;
        }
        (void)!write(failure[1], &error, sizeof error);
        // _exit skips the exit handlers and the buffered output the child copied from its parent;
        // exit would run and write them a second time.
        _exit(127);
    }
    // Without this the parent would itself keep the pipe open for writing, and the read below
    // would never end after a successful execv.
    close(failure[1]);
    int status = -1;
    if (pid > 0) {
        int error = 0;
        ssize_t got;
        do {
            got = read(failure[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        int waitStatus = 0;
        pid_t done;
        // Waits after a failed execv too, so that the child does not stay behind as a zombie.
        do {
            done = waitpid(pid, &waitStatus, 0);
        } while (done < 0 && errno == EINTR);
        // Nothing read means that execv closed the pipe and the status is the program's own. An
        // error number read leaves -1, whatever the child exited with.
        if (got <= 0 && done == pid) status = statusOf(waitStatus);
    }
    close(failure[0]);
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return status;
}

} // namespace

int HostProcess::runShell(const std::string& command, const std::string& directory) {
    // The command is one argument and the shell splits it. A command the shell cannot find gives
    // the shell's own status, not -1, because /bin/sh itself did start.
    return spawn({"/bin/sh", "-c", command}, directory);
}

int HostProcess::runProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& directory) {
    // No shell is involved, so arguments with spaces or wildcards arrive as they are. execv does
    // not search PATH, and a relative program path is looked up from the new directory, where the
    // child has already gone.
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return spawn(args, directory);
}

std::string HostProcess::outputOf(const std::string& program,
                                  const std::vector<std::string>& arguments, std::size_t limit) {
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // The copies dup2 makes do not close on exec, unlike the pipe's own descriptors, so the
        // program keeps 0, 1 and 2 only.
        dup2(out[1], 1);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 0);
            dup2(null, 2);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    if (pid > 0) {
        char buffer[512];
        for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) break;
            // Reading goes on past the limit, otherwise a talkative program would block on a full
            // pipe and never end. With a limit of 1000, two full reads give 1024 bytes, cut to
            // 1000 at the end.
            if (text.size() < limit) text.append(buffer, static_cast<std::size_t>(got));
        }
        int waitStatus = 0;
        while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
        }
    }
    close(out[0]);
    if (text.size() > limit) text.resize(limit);
    return text;
}

bool HostProcess::setEnvironment(const std::string& name, const std::string& value) {
    return setenv(name.c_str(), value.c_str(), 1) == 0;
}

std::string HostProcess::createTemporaryFile(const std::string& prefix) {
    const char* dir = std::getenv("TMPDIR");
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/" + prefix + "XXXXXX";
    // mkstemp writes the unique characters over the six X in place, so pattern then holds the real
    // path.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return {};
    close(fd);
    return pattern;
}

std::string HostProcess::createHeldTemporaryFile(const std::string& prefix, int& handle) {
    handle = -1;
    std::string path = createTemporaryFile(prefix);
    if (path.empty()) return {};
    handle = HostFiles::holdAlive(path);
    // A file that cannot be held is removed at once: the caller gets both a path and a handle, or
    // an empty path and -1.
    if (handle < 0) {
        unlink(path.c_str());
        return {};
    }
    return path;
}

int HostProcess::removeAbandonedTemporaryFiles(const std::string& prefix) {
    const char* setting = std::getenv("TMPDIR");
    const std::string dir = setting && *setting ? setting : "/tmp";
    // The names are gathered first and the files removed after the listing is closed, so that
    // removal does not change a directory still being read.
    std::vector<std::string> found;
    if (DIR* listing = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            // The prefix and the six characters mkstemp gives.
            if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
                found.push_back(dir + "/" + name);
        }
        closedir(listing);
    }
    constexpr double quietOnNetwork = 1800;
    // A file written within the last minute is left as well: an earlier
    // version's process holds no lock on its file.
    constexpr double quietAnywhere = 60;
    int removed = 0;
    for (const std::string& path : found)
        if (HostFiles::secondsUnchanged(path) >= quietAnywhere &&
            HostFiles::removeAbandonedScratch(path, quietOnNetwork))
            ++removed;
    return removed;
}

std::string HostProcess::executablePath() {
    std::string buffer(4096, '\0');
    // readlink adds no terminating null; the count it returns sets the length.
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

void HostProcess::removeWhenEnded(const std::string& path) {
    // The name and its null must fit the buffer; for a longer or empty path no handler is
    // installed.
    if (path.empty() || path.size() >= sizeof endedFile) return;
    std::memcpy(endedFile, path.c_str(), path.size() + 1);
    struct sigaction remove {};
    remove.sa_handler = removeAndEnd;
    sigemptyset(&remove.sa_mask);
    for (int signal : {SIGHUP, SIGINT, SIGTERM})
        sigaction(signal, &remove, nullptr);
}

int HostProcess::processId() {
    return static_cast<int>(getpid());
}

// A process of another user cannot be signalled but runs all the same.
bool HostProcess::running(int processId) {
    // Zero and negative numbers would make kill address process groups instead of one process.
    if (processId <= 0) return false;
    return kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

bool HostProcess::pathExists(const std::string& hostPath) {
    return !hostPath.empty() && access(hostPath.c_str(), F_OK) == 0;
}
