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
    if (looked != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown;
    if (S_ISREG(info.st_mode)) return PathKind::File;
    if (S_ISDIR(info.st_mode)) return PathKind::Directory;
    if (S_ISLNK(info.st_mode)) return PathKind::Link;
    return PathKind::Other;
}

} // namespace

HostFileSystem& HostFileSystem::instance() {
    // Never destroyed: files are still written from exit handlers.
    static auto* host = new HostFileSystem();
    return *host;
}

PathKind HostFileSystem::kind(const std::string& hostPath) {
    struct stat info {};
    const int looked = ::stat(hostPath.c_str(), &info);
    return kindOf(looked, info);
}

PathKind HostFileSystem::entryKind(const std::string& hostPath) {
    struct stat info {};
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

bool HostFileSystem::resize(const std::string& hostPath, std::uint64_t size) {
    return ::truncate(hostPath.c_str(), static_cast<off_t>(size)) == 0;
}

bool HostFileSystem::syncFileSystem(const std::string& hostPath) {
    return HostFiles::syncFileSystem(hostPath);
}

int HostFileSystem::holdAlive(const std::string& hostPath) {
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
    return HostLock::take(files, timing);
}

void HostFileSystem::unlock(int handle) {
    HostLock::release(handle);
}
