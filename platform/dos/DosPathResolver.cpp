#include "platform/dos/DosPathResolver.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosMachine.h"
#include "platform/os/FileSystem.h"
#include "platform/os/HostOs.h"

#include <algorithm>
#include <cctype>
#include <vector>

int DosPathResolver::splitDrive(const std::string& path, std::string& rest) {
    if (path.size() < 2 || path[1] != ':') {
        rest = path;
        return -1;
    }
    rest = path.substr(2);
    const int letter = std::toupper(static_cast<unsigned char>(path[0]));
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -2;
}

bool DosPathResolver::splitName(const std::string& path, std::string& directory,
                                std::string& name) {
    std::string rest;
    const int drive = splitDrive(path, rest);
    if (drive == -2) return false;
    const std::size_t cut = rest.find_last_of("\\/");
    name = cut == std::string::npos ? rest : rest.substr(cut + 1);
    directory = drive >= 0 ? path.substr(0, 2) : "";
    if (cut != std::string::npos) directory += rest.substr(0, cut == 0 ? 1 : cut);
    return true;
}

std::vector<std::string> DosPathResolver::split(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (!isSeparator(c)) {
            part += c;
            continue;
        }
        if (!part.empty()) parts.push_back(part);
        part.clear();
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

ResolvedPath DosPathResolver::resolveOrRaise(const std::string& dosPath) {
    ResolvedPath dir = resolve(dosPath);
    if (!dir.ready && dir.drive >= 0) CriticalErrors::raise(dir.drive, CriticalNotReady, false);
    if (dir.ready && dir.failure != 0)
        CriticalErrors::raiseForHostError(dir.drive, dir.failure, false);
    return dir;
}

namespace {

// The parts a path names below the drive's root, from the names alone: the
// current directory's first unless the path is absolute, '.' skipped, '..'
// taking off the last part (never above the root). `kept` is how many of
// the current directory's parts are left at the front.
std::vector<std::string> namedParts(const std::vector<std::string>& current, bool absolute,
                                    const std::string& rest, std::size_t& kept) {
    std::vector<std::string> parts = absolute ? std::vector<std::string>() : current;
    kept = parts.size();
    for (const std::string& part : DosPathResolver::split(rest)) {
        if (part == ".") continue;
        if (part != "..") {
            parts.push_back(part);
            continue;
        }
        if (parts.empty()) continue;
        parts.pop_back();
        kept = std::min(kept, parts.size());
    }
    return parts;
}

bool namesNullDevice(const std::string& part) {
    std::string upper = part.substr(0, 4);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper == "NUL" || upper == "NUL.";
}

// What a host path is, with the host's error when the look failed; while
// listings are held (a start, which looks at the same few directories and
// files again and again), kept for the stretch.
LookedKind kindOf(FileSystem& files, const std::string& path) {
    return DosMachine::installed().statuses().get(path, [&] {
        HostOs::clearError();
        const PathKind kind = files.kind(path);
        return LookedKind{kind, kind == PathKind::Unknown ? HostOs::lastError() : 0};
    });
}

// A failure the DOS layer reports as a critical error (a device fault, a
// medium gone); any other (a directory this user may not enter) leaves the
// name as missing, as DOS knows no such failure.
bool deviceFailure(int error) {
    const HostFailure failure = HostOs::classify(error);
    return failure != HostFailure::None && failure != HostFailure::Plain;
}

// How many leading parts are there under exactly the names given, looked at
// from the whole path back: most paths name what is there, which one stat
// settles, and a new file's needs two. A part of the current directory
// counts only as a directory (it may have been removed or replaced since
// it was entered); below it any existing part leads on. `directory` tells
// whether the last part found is a directory; `failure` is the error of a
// look that failed as a device fails, which ends the search.
std::size_t exactParts(FileSystem& files, const std::string& root,
                       const std::vector<std::string>& parts, std::size_t kept, bool& directory,
                       int& failure) {
    for (std::size_t found = parts.size(); found > 0; --found) {
        const std::vector<std::string> prefix(parts.begin(), parts.begin() + long(found));
        const LookedKind looked = kindOf(files, DriveTable::join(root, prefix));
        directory = looked.kind == PathKind::Directory;
        if (deviceFailure(looked.error)) {
            failure = looked.error;
            return found - 1;
        }
        const bool exists = looked.kind != PathKind::Missing && looked.kind != PathKind::Unknown;
        if (exists && (found > kept || directory)) return found;
    }
    directory = false;
    return 0;
}

} // namespace

bool DosPathResolver::asNamed(const std::string& dosPath, std::string& host, bool& belowCurrent) {
    DosMachine& machine = DosMachine::installed();
    std::string rest;
    const int drive = splitDrive(dosPath, rest);
    if (drive == -2) return false;
    const int number = drive >= 0 ? drive : machine.currentDrive();
    const std::string& root = machine.drives().root(number);
    if (root.empty()) return false;
    const bool absolute = !rest.empty() && isSeparator(rest[0]);
    std::size_t kept = 0;
    const std::vector<std::string> parts =
        namedParts(machine.directory(number), absolute, rest, kept);
    belowCurrent = parts.size() > kept;
    host = DriveTable::join(root, parts);
    return true;
}

// The same as walking the path part by part from the root, each part
// matched exactly, else without regard to case, else by its short name,
// and the current directory's parts only as they are; but the parts that
// exist as named cost one look between them.
ResolvedPath DosPathResolver::resolve(const std::string& dosPath) {
    DosMachine& machine = DosMachine::installed();
    ResolvedPath result;
    std::string rest;
    const int drive = splitDrive(dosPath, rest);
    if (drive == -2) return result;
    result.drive = drive >= 0 ? drive : machine.currentDrive();
    const std::string& root = machine.drives().root(result.drive);
    if (root.empty()) return result;
    result.mapped = true;

    const bool absolute = !rest.empty() && isSeparator(rest[0]);
    std::size_t kept = 0;
    result.parts = namedParts(machine.directory(result.drive), absolute, rest, kept);
    bool directory = false;
    FileSystem& files = machine.files();
    result.missing = exactParts(files, root, result.parts, kept, directory, result.failure);
    const std::size_t exact = result.missing;
    result.ready = result.missing > 0 || kindOf(files, root).kind == PathKind::Directory ||
                   result.failure != 0;
    if (result.parts.empty()) directory = result.ready;
    // Below the current directory, the next part is missing as named; it
    // and those after it may still be there in another case.
    if (result.ready && result.failure == 0 && result.missing >= kept) {
        for (std::size_t i = result.missing; i < result.parts.size(); ++i) {
            // NUL is the null device in every directory, whatever lies
            // there: no file of that name is looked for in another case.
            if (i + 1 == result.parts.size() && namesNullDevice(result.parts[i])) break;
            const std::vector<std::string> above(result.parts.begin(),
                                                 result.parts.begin() + long(i));
            const std::string dir = DriveTable::join(root, above);
            int unreadable = 0;
            const std::string host =
                i == exact ? DirectoryListing::resolveOtherCase(dir, result.parts[i], unreadable)
                           : DirectoryListing::resolve(dir, result.parts[i], unreadable);
            if (deviceFailure(unreadable)) result.failure = unreadable;
            if (host.empty()) break;
            result.parts[i] = host;
            result.missing = i + 1;
        }
    }
    result.host = DriveTable::join(root, result.parts);
    if (result.found() && result.missing != exact)
        directory = kindOf(files, result.host).kind == PathKind::Directory;
    result.directory = result.found() && directory;
    return result;
}
