#include "desk/LaunchFiles.h"

#include "core/DeskFiles.h"
#include "core/DeskState.h"
#include "core/DosPath.h"
#include "core/LaunchDirectory.h"
#include "core/StateDirectory.h"
#include "core/TextFile.h"
#include "core/UsageIndex.h"
#include "platform/dos/Dos.h"
#include "ui/Commands.h"

namespace {
// Each line made one line first: the lines are joined by line feeds here and
// split there again as they are written.
void addLine(std::string& lines, const std::string& line) {
    lines += TextFile::oneLine(line) + "\n";
}
} // namespace

// Selecting the drive makes DOS touch it; a drive that is not ready raises a
// critical error, and then nothing is launched. Only this probe counts: an
// error left over from earlier (a drive start-up looked at) must not be
// blamed on the button's drive.
bool LaunchFiles::driveFailed(const std::string& path) {
    const DosPath target(path);
    state_.diskError.noted = 0;
    if (target.driveNumber() >= 0) {
        const int remembered = Dos::currentDrive();
        Dos::setDrive(target.driveNumber());
        Dos::setDrive(remembered);
        // Selecting alone need not reach the disk; a look for a file does.
        if (DosFile* probe = TextFile::openRead(target.drive() + "TEST.TMP"))
            (void)TextFile::close(probe); // read only
    }
    return state_.diskError.noted != 0;
}

std::string LaunchFiles::batchText(const LaunchTarget& button, const std::string& deskPath) const {
    DosPath target(button.path);
    // Launched from a wrapper's own directory, a program whose button names
    // none still starts where the desk's launch files lie for everyone.
    if (target.drive().empty() && target.directory().empty() && !launchDirectory_.empty() &&
        launchDirectory_ != StateDirectory::forLaunch(state_.desk))
        target = DosPath(LaunchDirectory::shared(state_.desk));
    const DosPath desk(deskPath);
    const DeskState& state = state_;
    std::string lines;
    addLine(lines, "@echo off");
    if (!target.drive().empty()) addLine(lines, target.drive());
    if (!target.directory().empty()) addLine(lines, "cd " + target.cdDirectory());
    addLine(lines, button.isBatchFile == 1 ? "call " + button.program : button.program);
    if (!desk.drive().empty()) addLine(lines, desk.drive());
    if (!desk.directory().empty()) addLine(lines, "cd " + desk.cdDirectory());
    addLine(lines, "TOVAN.BAT " + state.displayOption + (button.waitAfter != 0 ? " Y " : " N ") +
                       std::to_string(state.currentLevel) + " " +
                       (state.desk.dir.empty() ? std::string(".") : state.desk.dir));
    return lines;
}

// Writes the lines (each ended by "\n") as a text file. The lines go to a
// scratch file that takes the file's name only once it is complete: a half
// launch file would run a cut command and end the wrapper's loop without a
// restart, and a drive that fails in the middle may not let us delete it.
bool LaunchFiles::writeLines(const std::string& path, const std::string& lines) {
    TextFile text;
    DosFile* file = text.openReplace(path);
    if (!file) return false;
    std::size_t from = 0;
    for (std::size_t end; (end = lines.find('\n', from)) != std::string::npos; from = end + 1)
        text.writeLine(lines.substr(from, end - from), file);
    return text.commitReplace(file, path) == 1;
}

bool LaunchFiles::writeMenus() const {
    const DeskState& state = state_;
    std::string lines;
    for (int k = 1; k <= state.currentLevel && k <= 4; ++k) {
        addLine(lines, state.levelPageFile[k]);
        addLine(lines, state.levelTitle[k]);
    }
    return writeLines(configFile(DeskFiles::menus), lines);
}

bool LaunchFiles::writeLog(const std::string& title) const {
    const std::int32_t now = Dos::time();
    std::string lines;
    addLine(lines, title);
    addLine(lines, std::to_string(now));
    // The time text carries its own line end, so an empty fourth line follows.
    std::string date = Dos::timeText(now);
    if (!date.empty() && date.back() == '\n') date.pop_back();
    addLine(lines, date);
    addLine(lines, "");
    return writeLines(configFile(DeskFiles::launchLog), lines);
}

bool LaunchFiles::enterConfigDir() const {
    const std::string& dir = launchDirectory_;
    if (dir.empty()) return true;
    const DosPath config(dir);
    const int remembered = Dos::currentDrive();
    if (config.driveNumber() >= 0) Dos::setDrive(config.driveNumber());
    if (config.directory().empty() || Dos::changeDirectory(config.cdDirectory())) return true;
    Dos::setDrive(remembered);
    return false;
}

int LaunchFiles::refuse(bool menusWritten, bool logWritten) {
    // What cannot be taken back here is removed by this wrapper's next
    // fresh start, or with its directory at the session's end.
    if (menusWritten) (void)TextFile::remove(configFile(DeskFiles::menus));
    if (logWritten) (void)TextFile::remove(configFile(DeskFiles::launchLog));
    state_.diskError.message = cannotWrite;
    return CmdLaunchNotWritten;
}

namespace {
// The launch files are read by the wrapper and the next desk within moments
// and then deleted: waiting for each to reach the disk (two flushes a file,
// 5 to 15 ms on a busy disk) would only slow every launch.
struct HandOverFiles {
    HandOverFiles() { Dos::beginReplacingWithoutSync(); }
    ~HandOverFiles() { Dos::endReplacingWithoutSync(); }
    HandOverFiles(const HandOverFiles&) = delete;
    HandOverFiles& operator=(const HandOverFiles&) = delete;
};
} // namespace

int LaunchFiles::prepare(const LaunchTarget& button, const std::string& deskPath) {
    const HandOverFiles handOver;
    if (driveFailed(button.path)) return CmdDriveError;
    if (!StateDirectory::launchable(state_.desk)) {
        state_.diskError.message = StateDirectory::unreachable;
        return CmdStateUnreachable;
    }
    bool made = false;
    launchDirectory_ = LaunchDirectory::forLaunch(state_.desk, made);
    if (!made) return refuse(false, false);
    const bool menus = state_.currentLevel > 0;
    if (menus && !writeMenus()) return refuse(false, false);
    const bool log = state_.settings.usageLog != 0;
    if (log && !writeLog(button.title)) return refuse(menus, false);
    // The desk's own record of which button ran goes with the launch record;
    // a record that cannot be written loses only this count.
    if (log && button.place >= 0)
        (void)UsageIndex::recordLaunch(StateDirectory::forLaunch(state_.desk),
                                       UsageCounts::pageKey(button.pageFile), button.place,
                                       button.title);
    const std::string batch = configFile(DeskFiles::launchBatch);
    if (!writeLines(batch, batchText(button, deskPath))) return refuse(menus, log);
    if (!enterConfigDir()) {
        // A launch file that cannot be removed is run by the wrapper; the
        // refusal says so no differently.
        (void)TextFile::remove(batch);
        return refuse(menus, log);
    }
    return CmdNone;
}
