// tovan: runs TOVAN.BAT from its own directory with its arguments as %1 to %9,
// and so the desk and every program the desk launches. A desk directory
// given as a host path becomes a drive of its own first.

#include "core/LaunchDirectory.h"
#include "platform/bios/BiosMachine.h"
#include "platform/dos/DirectoryDrive.h"
#include "platform/dos/Dos.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/PathKinds.h"
#include "platform/os/HostOs.h"
#include "platform/os/HostProcess.h"
#include "platform/os/HostRun.h"
#include "tools/options/ToolOptions.h"
#include "tools/tovan/BatchInterpreter.h"
#include "tools/tovan/BatchLine.h"
#include "tools/tovan/UsageReport.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What this wrapper's session holds: the state file it made (empty when it
// uses an outer interpreter's, or has none) and its hold on the directory of
// its launch files. A local of main; the exit handler, which takes no
// arguments, finds it through the pointer main sets.
struct WrapperSession {
    std::string stateFile;
    LaunchHold launchHold;
};
WrapperSession* runningSession = nullptr;

// The directory the desk named for this session's launch files goes with
// the session.
// Called by main while its DOS machine is there, after the machine's last
// save; the exit handler only serves an end through exit() from deeper down,
// which leaves main's machine and session standing.
void removeOwnStateFile() {
    if (!runningSession || runningSession->stateFile.empty()) return;
    LaunchDirectory::endSession(runningSession->launchHold);
    std::remove(runningSession->stateFile.c_str());
    runningSession->stateFile.clear();
}

// Under DOS the current drive and directory belong to the machine: a desk
// that changes to its configuration directory before it exits leaves the
// wrapper there. The DOS layer shares them through a state file; an outer
// interpreter's file is used as it is, else this run makes its own and
// removes it at its end (after the DOS layer's own last save).
// Each wrapper holds its state file for as long as it runs, so that the
// state files of wrappers killed outright (kill -9, a power cut) are known
// for what they are and go at the next wrapper's start, while those of
// wrappers alive in other process namespaces stay.
constexpr const char* statePrefix = "tovan-dos-";

void shareMachineState(WrapperSession& own) {
    HostProcess::removeAbandonedTemporaryFiles(statePrefix);
    // The run files of desks started without a wrapper, killed outright.
    HostProcess::removeAbandonedTemporaryFiles(HostRun::runFilePrefix);
    const char* outer = std::getenv("TOVANDEL_DOS_STATE");
    if (outer && *outer) return;
    int held = -1; // kept open until the end: the hold ends with this process
    const std::string path = HostProcess::createHeldTemporaryFile(statePrefix, held);
    if (path.empty() || !HostProcess::setEnvironment("TOVANDEL_DOS_STATE", path)) {
        std::fprintf(stderr, "tovan: cannot create the shared drive state\n");
        if (!path.empty()) std::remove(path.c_str());
        return;
    }
    own.stateFile = path;
    // Held (above) while this run lasts: a desk of this run names it as its
    // own in the undo journal, and the lock tells every other desk that the
    // run still goes, from any process namespace (HostRun).
    std::atexit(removeOwnStateFile);
    // A wrapper ended from outside (its session closed, kill) leaves no
    // state file behind in the temporary directory either.
    HostProcess::removeWhenEnded(path);
}

constexpr const char* usage =
    "Usage: tovan [E|V] [DIRECTORY]\n"
    "       tovan --usage [DIRECTORY]\n"
    "       tovan --session [DIRECTORY]\n"
    "Starts the Tovandel desk, a menu of icon buttons on pages, in a window.\n"
    "\n"
    "  E, V          show the desk as an EGA (640x350) or VGA (640x480) screen\n"
    "  DIRECTORY     where the desk keeps its files (TB.GNF, the page files\n"
    "                PF-AA.AAA..., USAGE.LOG); the desk sees it as a drive of\n"
    "                its own, D: unless the drive table uses that letter.\n"
    "                A DOS path (D:\\DESK) is used as it is.\n"
    "      --usage   print from the desk's USAGE.LOG each program's runs and\n"
    "                time, most time first, for all time and the last 7 days\n"
    "      --session the desk as the whole session: full screen from the start,\n"
    "                and the session ends when the desk is left (a display\n"
    "                manager's Tovandel session runs this)\n"
    "  -h, --help    show this help and exit\n"
    "      --version show the version and exit\n"
    "\n"
    "Drive table: TOVANDEL_DRIVES='C=/;H=/home/me' maps DOS drives to host\n"
    "directories (default C=/). The wrapper TOVAN.BAT, the desk program and\n"
    "its toolbar pictures lie beside this program. See tovan(1).\n";

bool isDisplayLetter(const std::string& word) {
    return word == "E" || word == "e" || word == "V" || word == "v";
}

// The fresh-start forms name a desk directory as the only argument (unless
// it is a display letter) or as the second; a host path there becomes the
// root of a drive of its own, in the drive table the desk inherits.
int giveDeskADrive(std::vector<std::string>& arguments) {
    std::string* directory = nullptr;
    if (arguments.size() == 1 && !isDisplayLetter(arguments[0])) directory = &arguments[0];
    if (arguments.size() == 2) directory = &arguments[1];
    if (!directory || !PathKinds::isHostArgument(*directory)) return 0;
    const char* setting = std::getenv("TOVANDEL_DRIVES");
    DirectoryDrive desk;
    if (!desk.settle(*directory, HostOs::workingDirectory(), setting ? setting : "")) {
        std::fprintf(stderr, "tovan: %s: %s\n", desk.directory().c_str(), desk.reason().c_str());
        return 1;
    }
    if (!HostProcess::setEnvironment("TOVANDEL_DRIVES", desk.table())) {
        std::fprintf(stderr, "tovan: cannot set the drive table\n");
        return 1;
    }
    *directory = desk.root();
    return 0;
}

std::string commandTail(const std::vector<std::string>& arguments) {
    std::string tail;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) tail += ' ';
        tail += arguments[i];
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
    const ToolOptions options = ToolOptions::read(argc, argv, "tovan", usage, {"--usage", "--session"});
    if (options.stop >= 0) return options.stop;
    std::vector<std::string> arguments(argv + options.first, argv + argc);
    if (options.own == "--usage") {
        if (arguments.size() > 1) {
            std::fputs("Usage: tovan --usage [DIRECTORY]\n", stderr);
            return 2;
        }
        BiosMachine bios;
        DosMachine dos;
        return UsageReport::run(arguments.empty() ? "" : arguments[0]);
    }
    // The desk is all there is on the screen: full screen from its first
    // frame, for every desk this wrapper starts. Its own end (Alt+S, with
    // the desk password when one is set) ends this program, and with it the
    // session that runs it.
    if (options.own == "--session" &&
        !HostProcess::setEnvironment("TOVANDEL_FULLSCREEN", "1")) {
        std::fprintf(stderr, "tovan: cannot ask for full screen\n");
        return 1;
    }
    // Before the DOS layer first reads the drive table.
    if (giveDeskADrive(arguments) != 0) return 1;
    WrapperSession wrapperSession;
    runningSession = &wrapperSession;
    shareMachineState(wrapperSession);
    // Made once the drive table and the shared state file are set: it
    // starts from both.
    BiosMachine bios;
    DosMachine dos;
    const std::string dir = ownDirectory(argc > 0 ? argv[0] : "tovan");
    BatchInterpreter interpreter(dir + "/tovandel", wrapperSession.launchHold);
    const std::string wrapper = Dos::dosPathOf(dir + "/TOVAN.BAT");
    const int status = interpreter.run(wrapper, "TOVAN", commandTail(arguments));
    Dos::saveSharedState();
    removeOwnStateFile();
    runningSession = nullptr;
    std::fflush(nullptr);
    return status & 0xFF;
}
