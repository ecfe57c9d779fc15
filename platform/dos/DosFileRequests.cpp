// The DOS services' files: opening, reading and writing them, and making,
// renaming and removing files and directories.
#include "platform/dos/Dos.h"

#include <cstdio>
#include <filesystem>

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosFile.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/DosRequests.h"
#include "platform/dos/SafeReplace.h"
#include "platform/os/FileSystem.h"
#include "platform/os/HostOs.h"

namespace fs = std::filesystem;

namespace {
using R = DosRequests;
} // namespace

// The path requests here resolve the name, let R::touch refuse it, check the DOS rules and only
// then ask the host. A mode that cannot be parsed ends the request before the path is looked at,
// and an empty part list, the drive's root, is never opened.
DosFile* Dos::open(const std::string& path, const char* mode) {
    DosFile::Access access{};
    bool text = false;
    if (!DosFile::parseMode(mode, access, text)) return nullptr;
    const bool writing = access != DosFile::Access::Read;
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!R::touch(target, writing) || target.parts.empty()) return nullptr;
    // Tested before the checks for a missing file, as the resolver leaves NUL as a missing last
    // part. The parent must be a directory, since parentFound() is also true below a plain file.
    if (R::isNullDevice(target))
        return target.parentFound() && R::isDirectory(R::parentOf(target))
                   ? DosFile::openDevice(target.drive)
                   : nullptr;
    const bool creates = access == DosFile::Access::Write || access == DosFile::Access::Append;
    // Write and append may make the file, so only the last part may be missing: with three parts,
    // missing = 2 passes and missing = 1 fails. Any other access needs the file itself.
    if (creates ? !target.parentFound() : !target.found()) return nullptr;
    // DOS denies writing to a file whose read-only attribute is set.
    if (target.directory || (writing && target.found() && !R::files().writable(target.host)))
        return nullptr;
    DosFile* file = DosFile::open(R::files(), target.host, mode, target.drive);
    // Held listings would not show a newly made name. They are dropped even when the open failed.
    if (creates) DirectoryListing::forgetHeld();
    return file;
}

// The object is deleted whether or not its close succeeds, so the pointer is dead after either
// result. Callers that wrote must look at the result.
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

// The line is emptied first, so a null file leaves no text of an earlier call behind.
bool Dos::readLine(DosFile* file, std::string& line, std::size_t keep) {
    line.clear();
    return file && file->readLine(line, keep);
}

bool Dos::putChar(int c, DosFile* file) {
    return file && file->putChar(c);
}

// A null file or buffer gives 0, the same as nothing read.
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

// Looks only at the exact names, without a search for another case. False does not mean the file
// is there: the drive may be unmapped, the look may have failed or the parent may be missing.
bool Dos::missingAsNamed(const std::string& path) {
    std::string host;
    bool below = false;
    // From \A\B, "..\C" keeps one part and adds one, so it goes on; ".." keeps one and adds none,
    // so it stops here.
    if (!DosPathResolver::asNamed(path, host, below) || !below) return false;
    return R::files().entryKind(host) == PathKind::Missing &&
           R::isDirectory(fs::path(host).parent_path().string());
}

// A name missing from an existing directory succeeds at once, without remove's search for other
// cases.
bool Dos::removeAsNamed(const std::string& path) {
    return missingAsNamed(path) || remove(path);
}

bool Dos::remove(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!R::touch(target, true)) return false;
    // A file that is not there counts as removed.
    if (!target.found() || target.parts.empty()) return true;
    // DOS refuses to delete directories and read-only files.
    if (target.directory || !R::files().writable(target.host)) return false;
    // Cleared so that the error read after a failure is not one left by an earlier call.
    HostOs::clearError();
    const bool removed = R::files().remove(target.host);
    DirectoryListing::forgetHeld();
    if (removed) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}

// Files and directories both pass, but only within one drive and never onto a name already there.
// As resolving ignores case, a new name that differs from the old only in case counts as there and
// is refused.
bool Dos::rename(const std::string& from, const std::string& to) {
    const ResolvedPath source = DosPathResolver::resolve(from);
    if (!R::touch(source, true)) return false;
    const ResolvedPath target = DosPathResolver::resolve(to);
    if (!R::touch(target, true)) return false;
    if (!source.found() || source.parts.empty() || target.drive != source.drive) return false;
    if (target.found() || !target.parentFound() || target.parts.empty()) return false;
    HostOs::clearError();
    const bool renamed = R::files().rename(source.host, target.host);
    DirectoryListing::forgetHeld();
    if (renamed) return true;
    CriticalErrors::raiseForHostError(source.drive, HostOs::lastError(), true);
    return false;
}

bool Dos::makeDirectory(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!R::touch(target, true) || target.parts.empty() || target.found() || !target.parentFound())
        return false;
    // A missing last part stays as the program gave it, so this checks the very name to be made.
    if (!SafeReplace::validNewName(target.parts.back())) return false;
    HostOs::clearError();
    const bool made = R::files().makeDirectory(target.host);
    DirectoryListing::forgetHeld();
    if (made) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}

// Unlike remove, a missing name fails here.
bool Dos::removeDirectory(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!R::touch(target, true) || target.parts.empty() || !target.found() || !target.directory)
        return false;
    HostOs::clearError();
    const bool removed = R::files().removeDirectory(target.host);
    DirectoryListing::forgetHeld();
    if (removed) return true;
    CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
    return false;
}

// True for directories as well as files, but false for a drive's root, which has no parts.
bool Dos::exists(const std::string& path) {
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!R::touch(target, false)) return false;
    if (R::isNullDevice(target)) return target.parentFound() && R::isDirectory(R::parentOf(target));
    return target.found() && !target.parts.empty();
}

DosFile* Dos::createNew(const std::string& path, const char* mode) {
    DosFile::Access access{};
    bool text = false;
    if (!DosFile::parseMode(mode, access, text) || access != DosFile::Access::Write) return nullptr;
    const ResolvedPath target = DosPathResolver::resolve(path);
    if (!R::touch(target, true) || target.parts.empty() || target.found() || !target.parentFound())
        return nullptr;
    if (!SafeReplace::validNewName(target.parts.back())) return nullptr;
    HostOs::clearError();
    std::FILE* stream = R::files().createExclusive(target.host, "");
    DirectoryListing::forgetHeld();
    if (!stream) {
        CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
        return nullptr;
    }
    // The stream only serves to make the file; DosFile then opens it by name in the caller's mode.
    std::fclose(stream);
    return DosFile::open(R::files(), target.host, mode, target.drive);
}
