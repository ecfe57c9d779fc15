// The DOS services that let programs share a directory: stamps that tell a
// change, files held alive, locks and appends made in one write.
#include "platform/dos/Dos.h"

#include <cstdlib>
#include <utility>

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/DosRequests.h"
#include "platform/dos/HeldDirectories.h"
#include "platform/dos/SafeReplace.h"
#include "platform/os/FileSystem.h"
#include "platform/os/HostLock.h"
#include "platform/os/HostOs.h"

namespace {
using R = DosRequests;
} // namespace

// An empty name stands for the current directory. The stamp is cleared first, so no old one
// survives a failure; a directory whose stamp has not settled fails like a missing one.
bool Dos::directoryStamp(const std::string& directory, std::string& stamp) {
    stamp.clear();
    const ResolvedPath dir = DosPathResolver::resolve(directory.empty() ? "." : directory);
    DirectoryStamp s;
    if (!dir.found() || !dir.directory || !R::files().directoryStamp(dir.host, s) || !s.settled)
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
    // When any part of the quick look fails, the full resolve supplies both the host name and the
    // numbers, so the stamp does not mix the two looks.
    if (!DosPathResolver::asNamed(path, host, below) || !below || !R::files().fileStamp(host, s)) {
        const ResolvedPath file = DosPathResolver::resolve(path);
        if (!file.found() || file.directory || !R::files().fileStamp(file.host, s)) return false;
        host = file.host;
    }
    // No test is made here of how recent the change is: lastChange goes to the caller instead, and
    // is written on success only.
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
    return target.found() && R::files().onNetwork(target.host);
}

int Dos::holdAlive(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    // The file itself need not exist, but its directory must; a drive's root, which has no parts,
    // is refused.
    if (target.drive < 0 || !target.ready || !target.parentFound() || target.parts.empty())
        return -1;
    const int handle = R::files().holdAlive(target.host);
    DirectoryListing::forgetHeld();
    return handle;
}

double Dos::secondsUnchanged(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    return target.found() ? R::files().secondsUnchanged(target.host) : -1;
}

void Dos::letGo(int handle) {
    R::files().letGo(handle);
}

int Dos::removeAbandonedDirectories(const std::string& directory, bool (*isOwn)(const std::string&),
                                    const std::string& holderName, double quietSeconds) {
    return HeldDirectories::removeAbandoned(directory, isOwn, holderName, quietSeconds);
}

int Dos::lock(const std::string& path, const std::string& holder, const std::string& takeover) {
    HostLockFiles lockFiles;
    for (auto [dos, host] :
         {std::pair{&path, &lockFiles.advisory}, std::pair{&holder, &lockFiles.holder},
          std::pair{&takeover, &lockFiles.takeover}}) {
        const ResolvedPath target = DosPathResolver::resolve(*dos);
        // All three names must pass before the lock is tried, so a bad one returns -1 with nothing
        // locked.
        if (target.drive < 0 || !target.ready || !target.parentFound() || target.parts.empty())
            return -1;
        *host = target.host;
    }
    HostLockTiming timing;
    // Both settings are read on each call. Text that is not a number gives 0, so "abc", "0" and
    // "-5" keep the default, while "2.5" sets 2.5 seconds.
    for (auto [name, seconds] : {std::pair{"TOVANDEL_LOCK_STALE", &timing.staleSeconds},
                                 std::pair{"TOVANDEL_LOCK_WAIT", &timing.waitSeconds}})
        if (const char* setting = std::getenv(name))
            if (const double value = std::atof(setting); value > 0) *seconds = value;
    const int handle = R::files().lock(lockFiles, timing);
    DirectoryListing::forgetHeld(); // the lock files may be new
    // Only the busy value is translated; other results pass through as they are.
    return handle == HostLock::busy ? lockBusy : handle;
}

void Dos::unlock(int handle) {
    // The -1 of a failed lock may be passed here: it skips the file system's unlock.
    if (handle >= 0) R::files().unlock(handle);
    DirectoryListing::forgetHeld();
}

bool Dos::appendWhole(const std::string& path, const std::string& text) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    // This check comes first because it raises the critical error for a missing medium or a failed
    // look; the refusals after it are silent.
    if (!R::touch(target, true) || target.parts.empty() || !target.parentFound()) return false;
    if (target.found() ? !R::files().writable(target.host)
                       : !SafeReplace::validNewName(target.parts.back()))
        return false;
    std::string bytes;
    for (char c : text) {
        // A, LF, B goes out as A, CR, LF, B. A CR already in the text is not looked at, so callers
        // end lines with LF alone.
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    // Cleared so that the error raised below cannot be left over from an earlier call.
    HostOs::clearError();
    const bool appended = R::files().appendWhole(target.host, bytes);
    DirectoryListing::forgetHeld();
    if (appended) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}
