/*
 * Carries out file calls on the host, passing them on to HostOs, HostFiles or HostLock; the kind
 * of a path, whole reads and overwrites are worked out here. The locks taken, in locks_, are the
 * one thing kept between calls. The calls for a save fit together in this order: createScratch,
 * write, sync, replace, then unlockScratch, so that the scratch file stays locked until it has its
 * final name.
 */
#include "platform/os/HostFileSystem.h"

#include "platform/os/HostOs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// A name that is not there, or a part of the way that is no directory, is
// missing; any other failure leaves the kind unknown, errno telling why.
PathKind kindOf(int looked, const struct stat& info) {
    // errno is still that of the caller's stat or lstat, so no other call may come between. After
    // a failure info tells nothing, hence this test before the mode bits.
    if (looked != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown;
    if (S_ISREG(info.st_mode)) return PathKind::File;
    if (S_ISDIR(info.st_mode)) return PathKind::Directory;
    if (S_ISLNK(info.st_mode)) return PathKind::Link;
    return PathKind::Other;
}

} // namespace

PathKind HostFileSystem::kind(const std::string& hostPath) {
    struct stat info {};
    // stat follows links: a link to a directory comes out as Directory, and one whose target is
    // gone fails with ENOENT and counts as Missing, though its name is taken.
    const int looked = ::stat(hostPath.c_str(), &info);
    return kindOf(looked, info);
}

PathKind HostFileSystem::entryKind(const std::string& hostPath) {
    struct stat info {};
    // lstat stops at a final link, so the dangling link that kind calls Missing is a Link here.
    const int looked = ::lstat(hostPath.c_str(), &info);
    return kindOf(looked, info);
}

bool HostFileSystem::readDirectory(const std::string& hostDir, bool details,
                                   std::vector<HostDirEntry>& entries) {
    return HostOs::readDirectory(hostDir, details, entries);
}

bool HostFileSystem::directoryStamp(const std::string& hostDir, DirectoryStamp& stamp) {
    return HostOs::directoryStamp(hostDir, stamp);
}

bool HostFileSystem::fileStamp(const std::string& hostPath, FileStamp& stamp) {
    return HostOs::fileStamp(hostPath, stamp);
}

bool HostFileSystem::writable(const std::string& hostPath) {
    return HostOs::writable(hostPath);
}

std::string HostFileSystem::realPath(const std::string& hostPath) {
    return HostFiles::realPath(hostPath);
}

double HostFileSystem::secondsUnchanged(const std::string& hostPath) {
    return HostFiles::secondsUnchanged(hostPath);
}

bool HostFileSystem::onNetwork(const std::string& hostPath) {
    return HostFiles::onNetworkFileSystem(hostPath);
}

bool HostFileSystem::canCreateIn(const std::string& hostDirectory) {
    return HostFiles::canCreateIn(hostDirectory);
}

std::FILE* HostFileSystem::open(const std::string& hostPath, HostFiles::OpenFor how) {
    // openRead gets past stale sizes on a network file system by serving a copy from memory, so
    // later changes to the file may not show in the stream.
    return how == HostFiles::OpenFor::Read ? HostFiles::openRead(hostPath)
                                           : HostFiles::open(hostPath, how);
}

std::FILE* HostFileSystem::createExclusive(const std::string& hostPath,
                                           const std::string& likeFile) {
    return HostFiles::createExclusive(hostPath, likeFile);
}

std::FILE* HostFileSystem::createScratch(const std::string& hostPath, const std::string& likeFile,
                                         int& guard) {
    return HostFiles::createScratch(hostPath, likeFile, guard);
}

std::size_t HostFileSystem::write(std::FILE* stream, const void* bytes, std::size_t size) {
    // With items of one byte the result counts bytes, and less than size means failure. A full
    // count may still sit in the stream's buffer; sync or the close tells whether it got out.
    return std::fwrite(bytes, 1, size, stream);
}

bool HostFileSystem::sync(std::FILE* stream) {
    return HostFiles::syncStream(stream);
}

bool HostFileSystem::appendWhole(const std::string& hostPath, const std::string& bytes) {
    return HostFiles::appendWhole(hostPath, bytes);
}

bool HostFileSystem::replace(const std::string& from, const std::string& to, bool durable) {
    return HostFiles::replace(from, to, durable);
}

bool HostFileSystem::remove(const std::string& hostPath) {
    return std::remove(hostPath.c_str()) == 0;
}

bool HostFileSystem::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool HostFileSystem::makeDirectory(const std::string& hostPath) {
    return HostOs::makeDirectory(hostPath);
}

bool HostFileSystem::removeDirectory(const std::string& hostPath) {
    return HostOs::removeDirectory(hostPath);
}

std::vector<bool> HostFileSystem::createWhole(const std::string& hostDirectory,
                                              const std::vector<HostFiles::NewFile>& files) {
    return HostFiles::createWhole(hostDirectory, files);
}

// Plain streams: the shared state is read and written at every change of
// directory, and the checks of HostFiles::open would cost as many calls again.
bool HostFileSystem::readWhole(const std::string& hostPath, std::string& bytes) {
    std::FILE* file = std::fopen(hostPath.c_str(), "rb");
    if (!file) return false;
    char buffer[4096];
    // Cleared once the file is open: a failed open leaves the caller's bytes alone, while a read
    // error later leaves the part read so far.
    bytes.clear();
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    // fread gives 0 both at the end and on an error, and the error mark that tells them apart is
    // gone once the stream is closed.
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

bool HostFileSystem::writeOver(const std::string& hostPath, const std::string& bytes,
                               std::optional<std::size_t> oldSize) {
    // With an old size the file is written over in place, without being emptied first; if it
    // cannot be opened so, or no size is given, "wb" makes or empties it.
    std::FILE* file = oldSize ? std::fopen(hostPath.c_str(), "r+b") : nullptr;
    if (!file) file = std::fopen(hostPath.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close writes out what is still buffered, so a full disk may show up here first. It also
    // comes before the cut below, which needs the new bytes in the file.
    if (std::fclose(file) != 0) written = false;
    // Writing 6 bytes over 10 leaves the old bytes 6 to 9 at the end, so the file is cut to 6.
    // From 6 to 10 there is nothing to cut.
    if (written && oldSize && *oldSize > bytes.size())
        written = ::truncate(hostPath.c_str(), static_cast<off_t>(bytes.size())) == 0;
    return written;
}

bool HostFileSystem::syncFileSystem(const std::string& hostPath) {
    return HostFiles::syncFileSystem(hostPath);
}

int HostFileSystem::holdAlive(const std::string& hostPath) {
    // The named form, as removeAbandonedHolder reads the line it writes. It replaces the file's
    // content, so the path must be a file kept for this alone.
    return HostFiles::holdAliveNamed(hostPath);
}

void HostFileSystem::letGo(int handle) {
    HostFiles::letGo(handle);
}

bool HostFileSystem::removeAbandonedHolder(const std::string& hostPath, double quietSeconds,
                                           double quietSecondsElsewhere) {
    return HostFiles::removeAbandonedHolder(hostPath, quietSeconds, quietSecondsElsewhere);
}

bool HostFileSystem::removeAbandonedScratch(const std::string& hostPath, double quietSeconds) {
    return HostFiles::removeAbandonedScratch(hostPath, quietSeconds);
}

void HostFileSystem::unlockScratch(int guard) {
    HostFiles::unlockScratch(guard);
}

int HostFileSystem::lock(const HostLockFiles& files, const HostLockTiming& timing) {
    return locks_.take(files, timing);
}

void HostFileSystem::unlock(int handle) {
    locks_.release(handle);
}
