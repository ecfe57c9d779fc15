#include "platform/dos/Dos.h"

#include "platform/bios/Clock.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DirectorySearch.h"
#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/HeldDirectories.h"
#include "platform/dos/SafeReplace.h"
#include "platform/dos/ShortNames.h"
#include "platform/dos/UniqueNames.h"
#include "platform/dos/WholeFileBatch.h"
#include "platform/os/FileSystem.h"
#include "platform/os/HostFileSystem.h"
#include "platform/os/HostFiles.h"
#include "platform/os/HostLock.h"
#include "platform/os/HostOs.h"

// Every look at the disk and every change of it goes through the machine's
// FileSystem (files() below). What stays with HostOs here is not the file
// system's: the error number of the last host call, the host's clock, the
// program's own executable; and std::filesystem only works out paths from
// their names (fs::absolute against the process's working directory).

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

DosMachine& machine() {
    return DosMachine::installed();
}

FileSystem& files() {
    return machine().files();
}

// NUL, with any extension, is the null device in every directory.
bool isNullDevice(const ResolvedPath& path) {
    if (path.parts.empty()) return false;
    const std::string last = ShortNames::upper(path.parts.back());
    return last == "NUL" || last.rfind("NUL.", 0) == 0;
}

bool isDirectory(const std::string& hostPath) {
    return files().kind(hostPath) == PathKind::Directory;
}

std::string parentOf(const ResolvedPath& path) {
    std::vector<std::string> parent = path.parts;
    if (!parent.empty()) parent.pop_back();
    return DriveTable::join(machine().drives().root(path.drive), parent);
}

// Resolves a path for a request that touches its drive; an unmapped drive,
// or one whose medium is missing, is reported as not ready, and a look on
// the way that failed as its own critical error: a failed read, whatever
// the request.
bool touch(const ResolvedPath& path, bool writing) {
    if (path.drive < 0) return false;
    if (!path.ready) {
        CriticalErrors::raise(path.drive, CriticalNotReady, writing);
        return false;
    }
    if (path.failure == 0) return true;
    CriticalErrors::raiseForHostError(path.drive, path.failure, false);
    return false;
}

std::string dosForm(int drive, const std::vector<std::string>& parts) {
    return std::string(1, static_cast<char>('A' + drive)) + ":" +
           DirectoryListing::dosDirectory(machine().drives().root(drive), parts);
}

void directoryChanged() {
    DirectoryListing::endStretch(); // names read from here meant other files
    machine().followOnHost();
    machine().saveShared();
}

} // namespace

// --- drive table -----------------------------------------------------------

void Dos::configureDrives(const std::string& setting) {
    machine().drives().configure(setting, files());
    machine().resetDirectories();
    machine().followOnHost();
}

std::string Dos::driveRoot(int drive) {
    return machine().drives().root(drive);
}

// --- current drive and directory -------------------------------------------

int Dos::currentDrive() {
    return machine().currentDrive();
}

int Dos::setDrive(int drive) {
    if (drive >= 0 && drive < logicalDrives()) {
        machine().selectDrive(drive);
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
    if (!touch(target, false) || !target.directory) return false;
    machine().setDirectory(target.drive, target.parts);
    directoryChanged();
    return true;
}

std::string Dos::currentDirectory(int drive) {
    if (drive == -1) drive = currentDrive();
    if (!machine().drives().mapped(drive)) return {};
    return dosForm(drive, machine().directory(drive));
}

std::string Dos::hostPath(const std::string& dosPath) {
    const ResolvedPath path = DosPathResolver::resolve(dosPath);
    return path.mapped ? path.host : std::string();
}

std::string Dos::finalHostPath(const std::string& dosPath) {
    const std::string host = hostPath(dosPath);
    return host.empty() ? host : files().realPath(host);
}

std::string Dos::dosPathOf(const std::string& hostPath) {
    if (hostPath.empty()) return {};
    std::error_code ec;
    const fs::path absolute = fs::absolute(hostPath, ec);
    if (ec) return {};
    std::vector<std::string> rest;
    const int drive = machine().drives().driveOf(absolute.string(), rest);
    return drive < 0 ? std::string() : dosForm(drive, rest);
}

std::string Dos::programPath() {
    return dosPathOf(HostOs::executablePath());
}

void Dos::enterProgramDirectory() {
    if (machine().enterProgramDirectory()) directoryChanged();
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

// --- files -------------------------------------------------------------------

DosFile* Dos::open(const std::string& path, const char* mode) {
    DosFile::Access access{};
    bool text = false;
    if (!DosFile::parseMode(mode, access, text)) return nullptr;
    const bool writing = access != DosFile::Access::Read;
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!touch(target, writing) || target.parts.empty()) return nullptr;
    if (isNullDevice(target))
        return target.parentFound() && isDirectory(parentOf(target))
                   ? DosFile::openDevice(target.drive)
                   : nullptr;
    const bool creates = access == DosFile::Access::Write || access == DosFile::Access::Append;
    if (creates ? !target.parentFound() : !target.found()) return nullptr;
    // DOS denies writing to a file whose read-only attribute is set.
    if (target.directory || (writing && target.found() && !files().writable(target.host)))
        return nullptr;
    DosFile* file = DosFile::open(files(), target.host, mode, target.drive);
    if (creates) DirectoryListing::forgetHeld();
    return file;
}

bool Dos::close(DosFile* file) {
    if (!file) return false;
    const bool closed = file->close();
    delete file;
    return closed;
}

void Dos::closeAfterReading(DosFile* file) {
    // A failed close of a file only read loses nothing.
    static_cast<void>(close(file));
}

int Dos::getChar(DosFile* file) {
    return file ? file->getChar() : -1;
}

bool Dos::readLine(DosFile* file, std::string& line, std::size_t keep) {
    line.clear();
    return file && file->readLine(line, keep);
}

bool Dos::putChar(int c, DosFile* file) {
    return file && file->putChar(c);
}

std::size_t Dos::read(void* buffer, std::size_t size, DosFile* file) {
    return file && buffer ? file->read(buffer, size) : 0;
}

std::size_t Dos::write(const void* buffer, std::size_t size, DosFile* file) {
    return file && buffer ? file->write(buffer, size) : 0;
}

bool Dos::seek(DosFile* file, long offset) {
    return file && file->seek(offset);
}

long Dos::length(DosFile* file) {
    return file ? file->length() : -1;
}

bool Dos::missingAsNamed(const std::string& path) {
    std::string host;
    bool below = false;
    if (!DosPathResolver::asNamed(path, host, below) || !below) return false;
    return files().entryKind(host) == PathKind::Missing &&
           isDirectory(fs::path(host).parent_path().string());
}

bool Dos::removeAsNamed(const std::string& path) {
    return missingAsNamed(path) || remove(path);
}

bool Dos::remove(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!touch(target, true)) return false;
    if (!target.found() || target.parts.empty()) return true;
    // DOS refuses to delete directories and read-only files.
    if (target.directory || !files().writable(target.host)) return false;
    HostOs::clearError();
    const bool removed = files().remove(target.host);
    DirectoryListing::forgetHeld();
    if (removed) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}

bool Dos::rename(const std::string& from, const std::string& to) {
    const ResolvedPath source = DosPathResolver::resolve(from);
    if (!touch(source, true)) return false;
    const ResolvedPath target = DosPathResolver::resolve(to);
    if (!touch(target, true)) return false;
    if (!source.found() || source.parts.empty() || target.drive != source.drive) return false;
    if (target.found() || !target.parentFound() || target.parts.empty()) return false;
    HostOs::clearError();
    const bool renamed = files().rename(source.host, target.host);
    DirectoryListing::forgetHeld();
    if (renamed) return true;
    CriticalErrors::raiseForHostError(source.drive, HostOs::lastError(), true);
    return false;
}

bool Dos::makeDirectory(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!touch(target, true) || target.parts.empty() || target.found() || !target.parentFound())
        return false;
    if (!SafeReplace::validNewName(target.parts.back())) return false;
    HostOs::clearError();
    const bool made = files().makeDirectory(target.host);
    DirectoryListing::forgetHeld();
    if (made) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}

bool Dos::removeDirectory(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!touch(target, true) || target.parts.empty() || !target.found() || !target.directory)
        return false;
    HostOs::clearError();
    const bool removed = files().removeDirectory(target.host);
    DirectoryListing::forgetHeld();
    if (removed) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}

bool Dos::exists(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!touch(target, false)) return false;
    if (isNullDevice(target)) return target.parentFound() && isDirectory(parentOf(target));
    return target.found() && !target.parts.empty();
}

DosFile* Dos::createNew(const std::string& path, const char* mode) {
    DosFile::Access access{};
    bool text = false;
    if (!DosFile::parseMode(mode, access, text) || access != DosFile::Access::Write) return nullptr;
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!touch(target, true) || target.parts.empty() || target.found() || !target.parentFound())
        return nullptr;
    if (!SafeReplace::validNewName(target.parts.back())) return nullptr;
    HostOs::clearError();
    std::FILE* stream = files().createExclusive(target.host, "");
    DirectoryListing::forgetHeld();
    if (!stream) {
        CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
        return nullptr;
    }
    std::fclose(stream);
    return DosFile::open(files(), target.host, mode, target.drive);
}

DosFile* Dos::openReplace(const std::string& path, const char* mode) {
    return SafeReplace::open(path, mode);
}

bool Dos::commitReplace(DosFile* file, bool complete) {
    return SafeReplace::finish(file, complete);
}

void Dos::beginReplacingWithoutSync() {
    SafeReplace::setDurable(false);
}

void Dos::endReplacingWithoutSync() {
    SafeReplace::setDurable(true);
}

bool Dos::directoryStamp(const std::string& directory, std::string& stamp) {
    stamp.clear();
    const ResolvedPath dir = DosPathResolver::resolve(directory.empty() ? "." : directory);
    DirectoryStamp s;
    if (!dir.found() || !dir.directory || !files().directoryStamp(dir.host, s) || !s.settled)
        return false;
    stamp = dir.host + "|" + std::to_string(s.device) + ":" + std::to_string(s.inode) + ":" +
            std::to_string(s.modified) + ":" + std::to_string(s.changed);
    return true;
}

bool Dos::fileStamp(const std::string& path, std::string& stamp, std::int64_t& lastChange) {
    stamp.clear();
    // A file there under the very names given is the one they resolve to:
    // one look settles the common case.
    std::string host;
    bool below = false;
    FileStamp s;
    if (!DosPathResolver::asNamed(path, host, below) || !below || !files().fileStamp(host, s)) {
        const ResolvedPath file = DosPathResolver::resolve(path);
        if (!file.found() || file.directory || !files().fileStamp(file.host, s)) return false;
        host = file.host;
    }
    stamp = host + "|" + std::to_string(s.device) + ":" + std::to_string(s.inode) + ":" +
            std::to_string(s.size) + ":" + std::to_string(s.modified) + ":" +
            std::to_string(s.changed);
    lastChange = s.lastChange();
    return true;
}

std::int64_t Dos::clockNow() {
    return HostOs::clockNow();
}

bool Dos::onNetworkDrive(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path.empty() ? "." : path);
    return target.found() && files().onNetwork(target.host);
}

std::vector<bool> Dos::createWholeFiles(const std::string& directory,
                                        const std::vector<NewFile>& wanted) {
    WholeFileBatch batch(directory);
    for (const NewFile& file : wanted)
        batch.add(file);
    return batch.finish();
}

bool Dos::flushDisk(const std::string& directory) {
    const ResolvedPath dir = DosPathResolver::resolve(directory);
    return dir.found() && files().syncFileSystem(dir.host);
}

int Dos::removeLeftoverScratch(const std::string& directory) {
    return SafeReplace::removeLeftovers(directory);
}

int Dos::holdAlive(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (target.drive < 0 || !target.ready || !target.parentFound() || target.parts.empty())
        return -1;
    const int handle = files().holdAlive(target.host);
    DirectoryListing::forgetHeld();
    return handle;
}

double Dos::secondsUnchanged(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    return target.found() ? files().secondsUnchanged(target.host) : -1;
}

void Dos::letGo(int handle) {
    files().letGo(handle);
}

int Dos::removeAbandonedDirectories(const std::string& directory, bool (*isOwn)(const std::string&),
                                    const std::string& holderName, double quietSeconds) {
    return HeldDirectories::removeAbandoned(directory, isOwn, holderName, quietSeconds);
}

bool Dos::validNewName(const std::string& name) {
    return SafeReplace::validNewName(name);
}

bool Dos::canCreateIn(const std::string& directory) {
    const ResolvedPath target = DosPathResolver::resolve(directory.empty() ? "." : directory);
    if (target.drive < 0 || !target.directory) return false;
    return files().canCreateIn(target.host);
}

int Dos::lock(const std::string& path, const std::string& holder, const std::string& takeover) {
    HostLockFiles lockFiles;
    for (auto [dos, host] :
         {std::pair{&path, &lockFiles.advisory}, std::pair{&holder, &lockFiles.holder},
          std::pair{&takeover, &lockFiles.takeover}}) {
        const ResolvedPath target = DosPathResolver::resolve(*dos);
        if (target.drive < 0 || !target.ready || !target.parentFound() || target.parts.empty())
            return -1;
        *host = target.host;
    }
    HostLockTiming timing;
    for (auto [name, seconds] : {std::pair{"TOVANDEL_LOCK_STALE", &timing.staleSeconds},
                                 std::pair{"TOVANDEL_LOCK_WAIT", &timing.waitSeconds}})
        if (const char* setting = std::getenv(name))
            if (const double value = std::atof(setting); value > 0) *seconds = value;
    const int handle = files().lock(lockFiles, timing);
    DirectoryListing::forgetHeld(); // the lock files may be new
    return handle == HostLock::busy ? lockBusy : handle;
}

void Dos::unlock(int handle) {
    if (handle >= 0) files().unlock(handle);
    DirectoryListing::forgetHeld();
}

bool Dos::appendWhole(const std::string& path, const std::string& text) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!touch(target, true) || target.parts.empty() || !target.parentFound()) return false;
    if (target.found() ? !files().writable(target.host)
                       : !SafeReplace::validNewName(target.parts.back()))
        return false;
    std::string bytes;
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    HostOs::clearError();
    const bool appended = files().appendWhole(target.host, bytes);
    DirectoryListing::forgetHeld();
    if (appended) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}

bool Dos::uniqueName(std::string& pattern) {
    return UniqueNames::fill(pattern);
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
    const int diskettes = machine().drives().mapped(1) ? 2 : 1;
    return static_cast<std::uint16_t>(0x0001 | ((diskettes - 1) << 6));
}

bool Dos::parseFileNameDrive(const std::string& name) {
    std::string rest;
    const int drive = DosPathResolver::splitDrive(name, rest);
    if (drive == -1) return true;
    return drive == 0 || drive == 1 || machine().drives().mapped(drive);
}

void Dos::setCriticalErrorHandler(CriticalErrorHandler handler) {
    CriticalErrors::install(std::move(handler));
}

void Dos::useFileSystem(FileSystem* fileSystem) {
    machine().useFiles(fileSystem ? *fileSystem : HostFileSystem::instance());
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
    if (const std::tm* converted = std::localtime(&when)) local = *converted;
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %4d\n", days[local.tm_wday % 7],
                  months[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_year + 1900);
    return text;
}

void Dos::exit(int status) {
    PlatformHooks::leave();
    machine().saveShared();
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

// --- the machine-wide current directory --------------------------------------

void Dos::loadSharedState() {
    machine().loadShared();
}

void Dos::saveSharedState() {
    machine().saveShared();
}

bool Dos::sharesMachineState() {
    return machine().sharesState();
}

std::string Dos::sharedNote(const std::string& name) {
    return machine().note(name);
}

void Dos::setSharedNote(const std::string& name, const std::string& value) {
    machine().setNote(name, value);
}

// --- multitasker ---------------------------------------------------------------

bool Dos::multitaskerPresent() {
    return true;
}

void Dos::releaseTimeSlice() {
    PlatformHooks::wait();
}
