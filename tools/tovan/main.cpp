// tovan: runs TOVAN.BAT from its own directory with its arguments as %1 to %9,
// and so the desk and every program the desk launches.

#include "platform/dos/Dos.h"
#include "platform/os/HostProcess.h"
#include "tools/tovan/BatchInterpreter.h"
#include "tools/tovan/BatchLine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string& ownStateFile() {
    static std::string path;
    return path;
}

void removeOwnStateFile() {
    if (!ownStateFile().empty()) std::remove(ownStateFile().c_str());
}

// Under DOS the current drive and directory belong to the machine: a desk
// that changes to its configuration directory before it exits leaves the
// wrapper there. The DOS layer shares them through a state file; an outer
// interpreter's file is used as it is, else this run makes its own and
// removes it at exit (after the DOS layer's own last save, registered later).
void shareMachineState() {
    const char* outer = std::getenv("TOVANDEL_DOS_STATE");
    if (outer && *outer) return;
    const std::string path = HostProcess::createTemporaryFile("tovan-dos-");
    if (path.empty() || !HostProcess::setEnvironment("TOVANDEL_DOS_STATE", path)) {
        std::fprintf(stderr, "tovan: cannot create the shared drive state\n");
        if (!path.empty()) std::remove(path.c_str());
        return;
    }
    ownStateFile() = path;
    std::atexit(removeOwnStateFile);
}

std::string commandTail(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    if (tail.size() > BatchLine::maxLength) {
        std::fprintf(stderr, "Command line cut to %zu characters\n", BatchLine::maxLength);
        tail.resize(BatchLine::maxLength);
    }
    return tail;
}

std::string ownDirectory(const char* argv0) {
    std::string exe = HostProcess::executablePath();
    if (exe.empty()) exe = argv0;
    const std::size_t slash = exe.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
}

} // namespace

int main(int argc, char** argv) {
    shareMachineState();
    const std::string dir = ownDirectory(argc > 0 ? argv[0] : "tovan");
    BatchInterpreter interpreter(dir + "/tovandel");
    const std::string wrapper = Dos::dosPathOf(dir + "/TOVAN.BAT");
    const int status = interpreter.run(wrapper, "TOVAN", commandTail(argc, argv));
    std::fflush(nullptr);
    return status & 0xFF;
}
