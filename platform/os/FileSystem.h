#pragma once
// The host file system as the DOS layer reaches it: every call that opens a
// file or changes the disk (writes, new files, replacements, removals,
// renames, directories) goes through one of these, so that a program may
// hand the DOS layer another file system than the host's own: a test's that
// plays a full disk, a write-protected medium or a drive that goes away.
//
// Each call fails as the host call does: false, null or a short count, with
// the reason in errno (HostOs::lastError), which the DOS layer turns into
// its critical errors (EROFS: write protect, EIO: a device fault,
// ENOMEDIUM: drive not ready). Lookups that change nothing (names, sizes,
// rights, listings) are HostOs's and HostFiles's own.

#include "platform/os/HostFiles.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class FileSystem {
  public:
    virtual ~FileSystem() = default;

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
    // HostFiles::createWhole: made[i] tells whether files[i] was made.
    [[nodiscard]] virtual std::vector<bool>
    createWhole(const std::string& hostDirectory, const std::vector<HostFiles::NewFile>& files) = 0;
    // Removes a file (not a directory); renames a file or directory.
    [[nodiscard]] virtual bool remove(const std::string& hostPath) = 0;
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    [[nodiscard]] virtual bool makeDirectory(const std::string& hostPath) = 0;
    [[nodiscard]] virtual bool removeDirectory(const std::string& hostPath) = 0;
};
