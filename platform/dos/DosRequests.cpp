/*
 * Gives the DOS services one way to the installed machine and its file system, and answers what a
 * request asks of a path already resolved. The checks only return an answer, except touch, which
 * also raises critical errors.
 */
#include "platform/dos/DosRequests.h"

#include <vector>

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/ShortNames.h"
#include "platform/os/FileSystem.h"

DosMachine& DosRequests::machine() {
    return DosMachine::installed();
}

FileSystem& DosRequests::files() {
    return machine().files();
}

bool DosRequests::isNullDevice(const ResolvedPath& path) {
    if (path.parts.empty()) return false;
    const std::string last = ShortNames::upper(path.parts.back());
    // The dot in the prefix matters: NUL.TXT is the device, NULL.TXT an ordinary name.
    return last == "NUL" || last.rfind("NUL.", 0) == 0;
}

bool DosRequests::isDirectory(const std::string& hostPath) {
    return files().kind(hostPath) == PathKind::Directory;
}

std::string DosRequests::parentOf(const ResolvedPath& path) {
    std::vector<std::string> parent = path.parts;
    if (!parent.empty()) parent.pop_back();
    return DriveTable::join(machine().drives().root(path.drive), parent);
}

bool DosRequests::touch(const ResolvedPath& path, bool writing) {
    // With no drive to name, this fails without a critical error.
    if (path.drive < 0) return false;
    if (!path.ready) {
        CriticalErrors::raise(path.drive, CriticalNotReady, writing);
        return false;
    }
    if (path.failure == 0) return true;
    CriticalErrors::raiseForHostError(path.drive, path.failure, false);
    return false;
}
