/*
 * Starts a program by fork and exec, watches it through /proc and collects its exit status and
 * resource use with wait4. A positive process id marks a child that is not yet reaped; starting
 * sets it, waiting clears it, and the other methods test it first. Stopping and destruction both
 * end in the same wait.
 */
#include "bench/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void becomeChild(const ProcessSpec& spec) {
    for (const std::string& setting : spec.environment) {
        const std::size_t eq = setting.find('=');
        if (eq != std::string::npos)
            setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
    }
    // The directory changes before the output file is opened, so a relative output path is
    // resolved inside the new directory. Exit status 126 reports a failed setup, 127 below a
    // failed exec.
    if (!spec.directory.empty() && chdir(spec.directory.c_str()) != 0) _exit(126);
    const int out = open(spec.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    if (out < 0 || in < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<char*> argv;
    for (const std::string& a : spec.argv)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit leaves without running the parent's exit handlers or
    // flushing its copied stdio buffers a second time.
    _exit(127);
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

} // namespace

ChildProcess::~ChildProcess() {
    if (pid_ > 0) stop();
}

void ChildProcess::unsetEnvironment(const std::string& name) {
    unsetenv(name.c_str());
}

ProcessResult ChildProcess::run(const ProcessSpec& spec) {
    ChildProcess child(spec);
    if (!child.start()) return {};
    return child.wait();
}

bool ChildProcess::start() {
    if (spec_.argv.empty()) return false;
    startedAt_ = now();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) becomeChild(spec_);
    pid_ = pid;
    return true;
}

bool ChildProcess::running() const {
    if (pid_ <= 0) return false;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(in, line);
    // The last parenthesis is sought because the command name may itself contain one. The state
    // letter stands two characters after it; Z is a process that has ended but still awaits its
    // wait.
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// Fields 14 and 15 of /proc/PID/stat: user and system time of every thread,
// in clock ticks. The command name (field 2) may hold spaces: count from
// its closing parenthesis.
double ChildProcess::cpuSoFar() const {
    if (pid_ <= 0) return 0;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(in, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string skip;
    // The text now starts at field 3, so eleven words are skipped to reach field 14. With 100
    // ticks a second, 250 user and 50 system ticks give 3 seconds.
    for (int field = 3; field < 14; ++field)
        fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ProcessResult ChildProcess::stop() {
    if (pid_ > 0) kill(pid_, SIGTERM);
    return wait();
}

ProcessResult ChildProcess::wait() {
    ProcessResult result;
    if (pid_ <= 0) return result;
    int status = 0;
    rusage usage{};
    pid_t done;
    // A signal handled by the benchmark can interrupt the wait, which is then repeated; otherwise
    // the child would stay unreaped.
    do {
        done = wait4(pid_, &status, 0, &usage);
    } while (done < 0 && errno == EINTR);
    result.wallSeconds = now() - startedAt_;
    // Once reaped, the id may be given to another process. Clearing it keeps a later stop or the
    // destructor from signalling that one, and makes a second wait return an empty result.
    pid_ = -1;
    if (done < 0) return result;
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    // A child ended by SIGTERM, signal 15, reports 143.
    if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.peakKiB = usage.ru_maxrss;
    return result;
}
