#include "core/StartUp.h"

#include "core/Capacity.h"
#include "core/CommandLine.h"
#include "core/CriticalErrorRecorder.h"
#include "core/DeskConfig.h"
#include "core/DeskFiles.h"
#include "core/DeskState.h"
#include "core/DosPath.h"
#include "core/TextFile.h"
#include "core/UsageLog.h"
#include "platform/bios/Bios.h"
#include "platform/dos/Dos.h"

void StartUp::installCriticalErrorHandler() {
    CriticalErrorRecorder::install();
}

void StartUp::evaluateCommandLine(const CommandLine& commandLine) {
    commandLine.apply();
}

void StartUp::enterProgramDirectory(const std::string& programPath) {
    const DosPath program(programPath);
    if (program.driveNumber() >= 0) Dos::setDrive(program.driveNumber());
    if (!program.directory().empty()) Dos::changeDirectory(program.cdDirectory());
}

void StartUp::deleteLaunchFile() {
    TextFile::remove(deskState().configDir + DeskFiles::launchBatch);
}

void StartUp::clearClipboard() {
    deskState().buttonClipboard = ButtonEntry();
}

void StartUp::readConfiguration() {
    DeskConfig config;
    config.read(deskState().configDir + DeskFiles::options);
    deskSettings() = config.settings();
    deskState().levelTitle[deskState().currentLevel] = config.mainTitle();
    blankDelay() = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(TextFile::toInt32(config.blankMinutes())) *
        Bios::ticksPerMinute);
}

void StartUp::ensureRootPage() {
    const std::string root = deskState().configDir + DeskFiles::rootPage;
    deskState().levelPageFile[0] = root;
    if (DosFile* existing = TextFile::openRead(root)) {
        TextFile::close(existing);
        return;
    }
    TextFile text;
    if (DosFile* created = TextFile::openWrite(root)) {
        text.writeLine("", created);
        text.writeLine("-1", created);
        TextFile::close(created);
    }
}

void StartUp::logReturn(const CommandLine& commandLine) {
    if (commandLine.returnForm() && deskSettings().usageLog != 0) UsageLog::writeUsageLog();
}

void StartUp::probeLockedDesk() {
    DeskState& state = deskState();
    state.lockedMode.clear();
    if (DosFile* marker = Dos::open(DeskFiles::lockedMarker, "rb")) {
        Dos::close(marker);
        state.lockedMode = "NM";
        deskSettings().arrangeIconsOption = 0;
    }
}

int StartUp::restoreLevels(int levelCount) {
    DeskState& state = deskState();
    const std::string menus = state.configDir + DeskFiles::menus;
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
        TextFile::close(file);
    }
    TextFile::remove(menus);
    return restored;
}

void StartUp::checkMultitasker() {
    deskState().desqviewPresent = Dos::multitaskerPresent() ? 1 : 0;
}
