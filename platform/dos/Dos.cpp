#include "platform/dos/Dos.h"

// The DOS services, one facade over the machine (DosMachine) and the classes
// that do the work. Its requests are spread over source files by service:
// drives, directories, the machine and the program's end here; files in
// DosFileRequests.cpp; safe replacement and new files in DosReplaceRequests.cpp;
// stamps, holds, locks and whole appends in DosShareRequests.cpp.
//
// Every look at the disk and every change of it goes through the machine's
// FileSystem (DosRequests::files()). What stays with HostOs here is not the
// file system's: the error number of the last host call, the host's clock,
// the program's own executable; and std::filesystem only works out paths
// from their names (fs::absolute against the process's working directory).

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/bios/Clock.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DirectorySearch.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/DosRequests.h"
#include "platform/os/HostOs.h"

namespace fs = std::filesystem;

namespace {
using R = DosRequests;

std::string dosForm(int drive, const std::vector<std::string>& parts) {
    return std::string(1, static_cast<char>('A' + drive)) + ":" +
           DirectoryListing::dosDirectory(R::machine().drives().root(drive), parts);
}

void directoryChanged() {
    DirectoryListing::endStretch(); // names read from here meant other files
    R::machine().followOnHost();
    R::machine().saveShared();
}

} // namespace

// --- drive table -----------------------------------------------------------

void Dos::configureDrives(const std::string& setting) {
    R::machine().drives().configure(setting, R::files());
    R::machine().resetDirectories();
    R::machine().followOnHost();
}

std::string Dos::driveRoot(int drive) {
    return R::machine().drives().root(drive);
}

// --- current drive and directory -------------------------------------------

int Dos::currentDrive() {
    return R::machine().currentDrive();
}

int Dos::setDrive(int drive) {
    if (drive >= 0 && drive < logicalDrives()) {
        R::machine().selectDrive(drive);
        directoryChanged();
    }
    return logicalDrives();
}

int Dos::logicalDrives() {
    return DriveTable::driveCount;
}

bool Dos::changeDirectory(const std::string& path) {
    if (path.empty()) return false;
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!R::touch(target, false) || !target.directory) return false;
    R::machine().setDirectory(target.drive, target.parts);
    directoryChanged();
    return true;
}

std::string Dos::currentDirectory(int drive) {
    if (drive == -1) drive = currentDrive();
    if (!R::machine().drives().mapped(drive)) return {};
    return dosForm(drive, R::machine().directory(drive));
}

std::string Dos::hostPath(const std::string& dosPath) {
    const ResolvedPath path = DosPathResolver::resolve(dosPath);
    // Only the mapping counts here: the file need not exist, and a drive that is not ready raises
    // no critical error.
    return path.mapped ? path.host : std::string();
}

std::string Dos::finalHostPath(const std::string& dosPath) {
    const std::string host = hostPath(dosPath);
    return host.empty() ? host : R::files().realPath(host);
}

std::string Dos::dosPathOf(const std::string& hostPath) {
    if (hostPath.empty()) return {};
    std::error_code ec;
    const fs::path absolute = fs::absolute(hostPath, ec);
    if (ec) return {};
    std::vector<std::string> rest;
    const int drive = R::machine().drives().driveOf(absolute.string(), rest);
    return drive < 0 ? std::string() : dosForm(drive, rest);
}

std::string Dos::programPath() {
    return dosPathOf(HostOs::executablePath());
}

void Dos::enterProgramDirectory() {
    if (R::machine().enterProgramDirectory()) directoryChanged();
}

void Dos::cacheStartLookups(bool on) {
    DirectoryListing::hold(on);
}

unsigned Dos::startLookupGeneration() {
    return DirectoryListing::startLookupGeneration();
}

bool Dos::holdDirectory(const std::string& directory, bool on) {
    const ResolvedPath dir = DosPathResolver::resolve(directory);
    if (!dir.found() || !dir.directory) return false;
    DirectoryListing::holdDirectory(dir.host, on);
    return true;
}

// --- directory search --------------------------------------------------------

bool Dos::findFirst(const std::string& pattern, int attributeMask, DosFind& find) {
    return DirectorySearch::first(pattern, attributeMask, find);
}

bool Dos::findFirstName(const std::string& pattern, int attributeMask, DosFind& find) {
    return DirectorySearch::first(pattern, attributeMask, find, false);
}

bool Dos::findNext(DosFind& find) {
    return DirectorySearch::next(find);
}

// --- machine -----------------------------------------------------------------

std::uint16_t Dos::equipmentWord() {
    const int diskettes = R::machine().drives().mapped(1) ? 2 : 1;
    return static_cast<std::uint16_t>(0x0001 | ((diskettes - 1) << 6));
}

bool Dos::parseFileNameDrive(const std::string& name) {
    std::string rest;
    const int drive = DosPathResolver::splitDrive(name, rest);
    if (drive == -1) return true;
    return drive == 0 || drive == 1 || R::machine().drives().mapped(drive);
}

void Dos::setCriticalErrorHandler(CriticalErrorHandler handler) {
    CriticalErrors::install(std::move(handler));
}

void Dos::useFileSystem(FileSystem* fileSystem) {
    R::machine().useFiles(fileSystem ? *fileSystem : R::machine().hostFiles());
}

// --- time and exit -----------------------------------------------------------

std::int32_t Dos::time() {
    return static_cast<std::int32_t>(Clock::calendarSeconds());
}

std::string Dos::timeText(std::int32_t seconds) {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t when = seconds;
    std::tm local{};
    // std::localtime returns a shared buffer, so the result is copied at once. If it fails, the
    // zeroed fields remain and the text reads "Sun Jan 00 00:00:00 1900".
    if (const std::tm* converted = std::localtime(&when)) local = *converted;
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %4d\n", days[local.tm_wday % 7],
                  months[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_year + 1900);
    return text;
}

void Dos::exit(int status) {
    PlatformHooks::leave();
    R::machine().saveShared();
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

// --- the machine-wide current directory --------------------------------------

void Dos::loadSharedState() {
    R::machine().loadShared();
}

void Dos::saveSharedState() {
    R::machine().saveShared();
}

bool Dos::sharesMachineState() {
    return R::machine().sharesState();
}

std::string Dos::sharedNote(const std::string& name) {
    return R::machine().note(name);
}

void Dos::setSharedNote(const std::string& name, const std::string& value) {
    R::machine().setNote(name, value);
}

// --- multitasker ---------------------------------------------------------------

bool Dos::multitaskerPresent() {
    return true;
}

void Dos::releaseTimeSlice() {
    PlatformHooks::wait();
}
