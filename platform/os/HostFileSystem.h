/*
 * Declares the FileSystem that works on the host's real files. Streams come from open,
 * createExclusive and createScratch, go into write and sync, and are the caller's to close. Holds
 * and locks are int handles that are not interchangeable: one from holdAlive goes back through
 * letGo, a scratch guard through unlockScratch, and one from lock through unlock.
 */
#pragma once
// The host's own file system (see FileSystem): each call is the host's.
// The locks a program takes through one are held by it (HostLock): the DOS
// machine holds the one its drives lie on.

#include "platform/os/FileSystem.h"
#include "platform/os/HostLock.h"

class HostFileSystem : public FileSystem {
  public:
    PathKind kind(const std::string& hostPath) override;
    PathKind entryKind(const std::string& hostPath) override;
    bool readDirectory(const std::string& hostDir, bool details,
                       std::vector<HostDirEntry>& entries) override;
    bool directoryStamp(const std::string& hostDir, DirectoryStamp& stamp) override;
    bool fileStamp(const std::string& hostPath, FileStamp& stamp) override;
    bool writable(const std::string& hostPath) override;
    std::string realPath(const std::string& hostPath) override;
    double secondsUnchanged(const std::string& hostPath) override;
    bool onNetwork(const std::string& hostPath) override;
    bool canCreateIn(const std::string& hostDirectory) override;

    std::FILE* open(const std::string& hostPath, HostFiles::OpenFor how) override;
    std::FILE* createExclusive(const std::string& hostPath, const std::string& likeFile) override;
    // guard is -1 on failure and when no lock could be had; otherwise it is a descriptor apart
    // from the stream's, so closing the stream leaves the lock in place.
    std::FILE* createScratch(const std::string& hostPath, const std::string& likeFile,
                             int& guard) override;
    std::size_t write(std::FILE* stream, const void* bytes, std::size_t size) override;
    bool sync(std::FILE* stream) override;
    bool appendWhole(const std::string& hostPath, const std::string& bytes) override;
    bool replace(const std::string& from, const std::string& to, bool durable) override;
    std::vector<bool> createWhole(const std::string& hostDirectory,
                                  const std::vector<HostFiles::NewFile>& files) override;
    bool remove(const std::string& hostPath) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool makeDirectory(const std::string& hostPath) override;
    bool removeDirectory(const std::string& hostPath) override;
    bool readWhole(const std::string& hostPath, std::string& bytes) override;
    // oldSize must be no less than the file's present length: too small a value can leave old
    // bytes behind the new ones. Without it the file is emptied before the write.
    bool writeOver(const std::string& hostPath, const std::string& bytes,
                   std::optional<std::size_t> oldSize) override;
    bool syncFileSystem(const std::string& hostPath) override;

    int holdAlive(const std::string& hostPath) override;
    void letGo(int handle) override;
    bool removeAbandonedHolder(const std::string& hostPath, double quietSeconds,
                               double quietSecondsElsewhere) override;
    bool removeAbandonedScratch(const std::string& hostPath, double quietSeconds) override;
    void unlockScratch(int guard) override;
    int lock(const HostLockFiles& files, const HostLockTiming& timing) override;
    void unlock(int handle) override;

  private:
    // unlock releases through this member, so a handle has to go back to the same object whose
    // lock gave it out.
    HostLock locks_;
};
