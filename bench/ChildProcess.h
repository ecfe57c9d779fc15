#pragma once
// A program the benchmark runs and measures: started with its own working
// directory, extra environment and output file, timed from start to exit,
// with the processor time and peak memory the system accounts to it. This
// is the benchmark's only contact with the host's process services.

#include <string>
#include <vector>

struct ProcessSpec {
    explicit ProcessSpec(std::vector<std::string> command) : argv(std::move(command)) {}
    ProcessSpec& in(std::string path) { return directory = std::move(path), *this; }
    ProcessSpec& with(std::string setting) {
        return environment.push_back(std::move(setting)), *this;
    }
    ProcessSpec& into(std::string file) { return output = std::move(file), *this; }

    std::vector<std::string> argv;        // argv[0]: a path, or a name searched in PATH
    std::string directory;                // empty: the benchmark's own
    std::vector<std::string> environment; // "NAME=VALUE", added or replaced
    std::string output = "/dev/null";     // standard output and error
};

struct ProcessResult {
    int status = -1; // exit status; 128 + signal when killed; -1 when not started
    double wallSeconds = 0;
    double cpuSeconds = 0; // user and system, the process and its children
    long peakKiB = 0;      // largest resident set of the process or a child
};

class ChildProcess {
  public:
    explicit ChildProcess(ProcessSpec spec) : spec_(std::move(spec)) {}
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Removes a variable from the benchmark's own environment (and so from
    // every program it starts).
    static void unsetEnvironment(const std::string& name);
    // Runs to its end.
    static ProcessResult run(const ProcessSpec& spec);

    bool start();
    // True while the process runs (it has neither ended nor been reaped).
    bool running() const;
    // Processor time used so far by the running process (all its threads).
    double cpuSoFar() const;
    // Asks the process to end (SIGTERM) and waits for it.
    ProcessResult stop();
    ProcessResult wait();

  private:
    ProcessSpec spec_;
    int pid_ = -1;
    double startedAt_ = 0;
};
