#include "core/StartUp.h"

#include "core/Capacity.h"
#include "core/CommandLine.h"
#include "core/CriticalErrorRecorder.h"
#include "core/DeskConfig.h"
#include "core/DeskDisplay.h"
#include "core/DeskFiles.h"
#include "core/DeskLock.h"
#include "core/DeskState.h"
#include "core/LaunchDirectory.h"
#include "core/StateDirectory.h"
#include "core/TextFile.h"
#include "core/UsageLog.h"
#include "platform/bios/Bios.h"
#include "platform/dos/Dos.h"

namespace {
// A leftover that cannot be removed (a read-only desk, a lost drive) is
// tried again at the next start; the desk starts all the same. The launch
// files are the desk's own, always written under these names: a start
// does not read a directory of thousands of files for other cases of them.
void removeLeftover(const std::string& path) {
    (void)TextFile::removeOwn(path);
}
} // namespace

void StartUp::installCriticalErrorHandler(DiskErrorNote& note) {
    CriticalErrorRecorder::install(note);
}

Desk StartUp::evaluateCommandLine(const CommandLine& commandLine) {
    return commandLine.apply();
}

void StartUp::enterProgramDirectory() {
    Dos::enterProgramDirectory();
}

void StartUp::deleteLaunchFile(const Desk& desk, const CommandLine& commandLine) {
    bool named = false;
    const std::string own = LaunchDirectory::current(desk, named);
    if (named) {
        removeLeftover(own + DeskFiles::launchBatch);
        // A fresh start has no pages or run to bring back: what an earlier
        // session of this wrapper left of them would only lie there.
        if (!commandLine.returnForm()) {
            removeLeftover(own + DeskFiles::menus);
            removeLeftover(own + DeskFiles::launchLog);
        }
    }
    // A desk that stops leaves the wrapper in the program's own directory,
    // where it would run a launch file left there by an older run.
    if (!StateDirectory::forLaunch(desk).empty()) removeLeftover(DeskFiles::launchBatch);
}

void StartUp::readConfiguration(DeskState& state) {
    DeskConfig config;
    // A missing or unreadable TB.GNF gives the defaults.
    (void)config.read(state.desk.file(DeskFiles::options));
    state.settings = config.settings();
    state.levelTitle[static_cast<std::size_t>(state.currentLevel)] = config.mainTitle();
    state.blankDelay = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(TextFile::toInt32(config.blankMinutes())) *
        Bios::ticksPerMinute);
}

// A desk directory that cannot be written (a desk shared read-only) keeps
// the record its keeper's desk left, which is no reason to stop.
void StartUp::recordDisplay(const DeskState& state) {
    (void)DeskDisplay::record(state.desk, DeskDisplay::ofPageCapacity(state.pageCapacity));
}

// A save cut short (the desk killed, the power gone) leaves its scratch file
// beside the page files; it is removed, never read as a page. Finding such
// files means reading the whole desk directory, which may hold thousands of
// the user's files: it is done once the first frame is shown.
void StartUp::sweepLeftovers(const Desk& desk) {
    Dos::removeLeftoverScratch(desk.dir);
    // Wrappers killed outright leave their launch directories.
    LaunchDirectory::sweepAbandoned(desk);
    // A desk that shares no state with its wrapper (or one of an earlier
    // version) keeps its pages and run where all launch files lay once; a
    // wrapper's desk removes what such a desk left there once it has lain
    // untouched for a while (such a desk, still going, reads them back
    // within moments).
    if (!Dos::sharesMachineState()) return;
    const std::string shared = LaunchDirectory::shared(desk);
    for (const char* name : {DeskFiles::menus, DeskFiles::launchLog})
        if (Dos::secondsUnchanged(shared + name) >= LaunchDirectory::quietSeconds)
            removeLeftover(shared + name);
}

// Under the desk's lock, so that a second desk starting at the same moment
// finds the root page either missing or complete.
void StartUp::ensureRootPage(DeskState& state) {
    const Desk& desk = state.desk;
    const std::string root = desk.file(DeskFiles::rootPage);
    state.levelPageFile[0] = root;
    if (Dos::exists(root)) return;
    DeskLock lock(desk);
    if (lock.busy() || Dos::exists(root)) return; // busy: the other desk is making it
    TextFile text;
    if (DosFile* created = text.openReplace(root)) {
        text.writeLine("", created);
        text.writeLine("-1", created);
        // Not made: the desk shows an empty top page, and its first save
        // says that the page could not be written.
        (void)text.commitReplace(created, root);
    }
}

void StartUp::logReturn(const DeskState& state, const CommandLine& commandLine) {
    // A line that cannot be added is lost; nothing is told while the desk
    // starts (the robustness notes say so).
    if (commandLine.returnForm() && state.settings.usageLog != 0)
        (void)UsageLog::writeUsageLog(state.desk);
}

void StartUp::probeLockedDesk(DeskState& state) {
    state.lockedMode.clear();
    if (DosFile* marker = Dos::open(DeskFiles::lockedMarker, "rb")) {
        Dos::closeAfterReading(marker);
        state.lockedMode = "NM";
        state.settings.arrangeIconsOption = 0;
    }
}

int StartUp::restoreLevels(DeskState& state, int levelCount) {
    bool named = false;
    const std::string own = LaunchDirectory::current(state.desk, named);
    if (!named) return 0;
    const std::string menus = own + DeskFiles::menus;
    int restored = 0;
    if (DosFile* file = TextFile::openRead(menus)) {
        TextFile text;
        for (int k = 1; k <= levelCount && k <= 4; ++k) {
            std::string page = text.readLine(file);
            std::string title = text.readLine(file);
            if (text.atEnd()) break;
            state.levelPageFile[k] = clipText(page, Capacity::levelPageFile);
            state.levelTitle[k] = clipText(title, Capacity::levelTitle);
            restored = k;
        }
        (void)TextFile::close(file); // read only
    }
    (void)TextFile::remove(menus); // read once; a fresh start removes what is left
    return restored;
}

void StartUp::checkMultitasker(DeskState& state) {
    state.desqviewPresent = Dos::multitaskerPresent() ? 1 : 0;
}
