#pragma once
// The host file system as the DOS layer reaches it: every call that looks
// at the disk (what a path is, listings, stamps, links) or changes it
// (writes, new files, replacements, removals, renames, directories, the
// files that hold locks) goes through one of these, so that a program may
// hand the DOS layer another file system than the host's own: a test's that
// plays a full disk, a write-protected medium, a drive that goes away or a
// sector that cannot be read.
//
// Each call fails as the host call does: false, null, Unknown or a short
// count, with the reason in errno (HostOs::lastError), which the DOS layer
// turns into its critical errors (EROFS: write protect, EIO: a device fault,
// ENOMEDIUM: drive not ready).

#include "platform/os/HostFiles.h"
#include "platform/os/HostLock.h"
#include "platform/os/HostOs.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// What lies at a host path.
enum class PathKind {
    Missing,   // nothing (or a part of the way is no directory)
    File,      // a regular file
    Directory, // a directory
    Link,      // a symbolic link itself (only entryKind tells it)
    Other,     // a pipe, a device, a socket
    Unknown,   // the look itself failed: errno tells why
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // --- lookups: they change nothing ---------------------------------------
    // What the path leads to, links followed; one look (stat).
    [[nodiscard]] virtual PathKind kind(const std::string& hostPath) = 0;
    // What the path itself is, a final link not followed (lstat).
    [[nodiscard]] virtual PathKind entryKind(const std::string& hostPath) = 0;
    // HostOs::readDirectory, directoryStamp, fileStamp and writable.
    [[nodiscard]] virtual bool readDirectory(const std::string& hostDir, bool details,
                                             std::vector<HostDirEntry>& entries) = 0;
    [[nodiscard]] virtual bool directoryStamp(const std::string& hostDir,
                                              DirectoryStamp& stamp) = 0;
    [[nodiscard]] virtual bool fileStamp(const std::string& hostPath, FileStamp& stamp) = 0;
    [[nodiscard]] virtual bool writable(const std::string& hostPath) = 0;
    // HostFiles::realPath, secondsUnchanged, onNetworkFileSystem, canCreateIn.
    [[nodiscard]] virtual std::string realPath(const std::string& hostPath) = 0;
    [[nodiscard]] virtual double secondsUnchanged(const std::string& hostPath) = 0;
    [[nodiscard]] virtual bool onNetwork(const std::string& hostPath) = 0;
    [[nodiscard]] virtual bool canCreateIn(const std::string& hostDirectory) = 0;

    // --- changes ------------------------------------------------------------
    // A binary stream as HostFiles::open gives it (Read: HostFiles::openRead).
    [[nodiscard]] virtual std::FILE* open(const std::string& hostPath, HostFiles::OpenFor how) = 0;
    // HostFiles::createExclusive and HostFiles::createScratch.
    [[nodiscard]] virtual std::FILE* createExclusive(const std::string& hostPath,
                                                     const std::string& likeFile) = 0;
    [[nodiscard]] virtual std::FILE* createScratch(const std::string& hostPath,
                                                   const std::string& likeFile, int& guard) = 0;
    // Writes bytes to a stream this file system opened; the number written.
    [[nodiscard]] virtual std::size_t write(std::FILE* stream, const void* bytes,
                                            std::size_t size) = 0;
    // HostFiles::syncStream, HostFiles::appendWhole, HostFiles::replace.
    [[nodiscard]] virtual bool sync(std::FILE* stream) = 0;
    [[nodiscard]] virtual bool appendWhole(const std::string& hostPath,
                                           const std::string& bytes) = 0;
    [[nodiscard]] virtual bool replace(const std::string& from, const std::string& to,
                                       bool durable) = 0;
    // HostFiles::createWhole: made[i] tells whether files[i] was made. It
    // may be called from several threads at once, beside the other calls.
    [[nodiscard]] virtual std::vector<bool>
    createWhole(const std::string& hostDirectory, const std::vector<HostFiles::NewFile>& files) = 0;
    // Removes a file (not a directory); renames a file or directory.
    [[nodiscard]] virtual bool remove(const std::string& hostPath) = 0;
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    [[nodiscard]] virtual bool makeDirectory(const std::string& hostPath) = 0;
    [[nodiscard]] virtual bool removeDirectory(const std::string& hostPath) = 0;
    // A small file of the machine's own (the DOS layer's shared state),
    // read whole as it lies; false when it cannot be read. And written over
    // from its start in place, cut to the new bytes when it held more
    // (`oldSize`: what it held; none: it is made), which spares the file
    // system the journal wait of emptying it.
    [[nodiscard]] virtual bool readWhole(const std::string& hostPath, std::string& bytes) = 0;
    [[nodiscard]] virtual bool writeOver(const std::string& hostPath, const std::string& bytes,
                                         std::optional<std::size_t> oldSize) = 0;
    // HostFiles::syncFileSystem.
    [[nodiscard]] virtual bool syncFileSystem(const std::string& hostPath) = 0;

    // --- files that tell others a program lives, and the desk's lock --------
    // HostFiles::holdAliveNamed, letGo, removeAbandonedHolder,
    // removeAbandonedScratch and unlockScratch.
    [[nodiscard]] virtual int holdAlive(const std::string& hostPath) = 0;
    virtual void letGo(int handle) = 0;
    [[nodiscard]] virtual bool removeAbandonedHolder(const std::string& hostPath,
                                                     double quietSeconds,
                                                     double quietSecondsElsewhere) = 0;
    [[nodiscard]] virtual bool removeAbandonedScratch(const std::string& hostPath,
                                                      double quietSeconds) = 0;
    virtual void unlockScratch(int guard) = 0;
    // HostLock::take and HostLock::release.
    [[nodiscard]] virtual int lock(const HostLockFiles& files, const HostLockTiming& timing) = 0;
    virtual void unlock(int handle) = 0;
};
