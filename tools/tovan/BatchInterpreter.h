#pragma once
// The command interpreter that runs the wrapper and the launch files on the
// DOS layer. A batch file named without "call" replaces the running one, so
// the wrapper -> launch file -> wrapper cycle runs in a loop in constant
// memory; "call" stacks the called file until it ends.

#include "core/LaunchHold.h"
#include "tools/tovan/BatchLine.h"
#include "tools/tovan/BatchScript.h"

#include <cstddef>
#include <string>
#include <vector>

class BatchInterpreter {
  public:
    // deskProgram: host path of the desk program that the command TOVANDEL
    // runs; launchHold: the wrapper's hold on its launch directory, taken
    // after each desk.
    BatchInterpreter(std::string deskProgram, LaunchHold& launchHold);

    // Runs a batch file (DOS path) with the command tail as %1 to %9 and
    // returns the status of the last command. A missing file gives
    // "Bad command or file name" and status 1.
    int run(const std::string& dosPath, const std::string& name, const std::string& tail);

  private:
    struct Frame {
        BatchScript script;
        std::size_t next = 0;
        BatchParameters parameters;
    };

    void execute(const BatchLine& line);
    void echoLine(const BatchLine& line) const;
    void runCommand(const BatchLine& line, bool called);
    void runCall(const std::string& command);
    void runIf(const BatchLine& line);
    void runGoto(const std::string& label);
    void changeDrive(int drive);
    void changeDirectory(const std::string& path);
    void printEchoState() const;
    bool startBatch(const std::string& path, const std::string& name, const std::string& tail,
                    bool called);
    void runDesk(const std::string& tail);
    void runHost(const std::string& command);
    void runDos(const std::string& program, const std::string& arguments);
    void fail(const char* message);

    std::string deskProgram_;
    LaunchHold& launchHold_;
    std::vector<Frame> frames_;
    bool echo_ = true;
    int status_ = 0;
};
