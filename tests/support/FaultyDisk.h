#pragma once
// A disk that fails on cue, for tests: the host's file system with a budget
// of bytes that may still be written (to any file), after which writes fail
// in the chosen way, as a real disk fails:
// - NoSpace: writes fall short with ENOSPC, as on a full disk; files may
//   still be made, removed and renamed;
// - WriteProtect: writes fail with EROFS, and once the budget is used up so
//   does every change (a new file, a removal, a rename, a replacement);
// - DriveGone: the same with ENOMEDIUM, a diskette pulled out.
// Apart from the budget, the looks at one folder or file and everything
// below it (what a path is, a listing, a stamp) may fail with an error of
// the test's choosing, as a sector that cannot be read fails (EIO); or only
// the listing of one folder, whose entries lie on such a sector.
// The DOS layer turns these into the critical errors DOS raises (write
// protect, drive not ready, read fault). While a FaultyDisk lives the DOS
// layer's drives lie on it; it starts with no fault armed.

#include "platform/dos/Dos.h"
#include "platform/os/HostFileSystem.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class FaultyDisk : public HostFileSystem {
  public:
    enum class Fault { None, NoSpace, WriteProtect, DriveGone };

    FaultyDisk() { Dos::useFileSystem(this); }
    ~FaultyDisk() override { Dos::useFileSystem(nullptr); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // `bytes` more bytes may be written, then `kind` strikes; None: no fault.
    void arm(long bytes, Fault kind) {
        kind_ = kind;
        left_ = bytes < 0 ? 0 : static_cast<std::size_t>(bytes);
    }

    // Every look at `hostPath` and below it fails with `errorNumber`; 0
    // makes them work again.
    void failLooks(const std::string& hostPath, int errorNumber) {
        if (errorNumber == 0)
            failingLooks_.erase(hostPath);
        else
            failingLooks_[hostPath] = errorNumber;
    }

    // Only the listing of `hostDir` fails with `errorNumber`; 0: it works again.
    void failListing(const std::string& hostDir, int errorNumber) {
        if (errorNumber == 0)
            failingListings_.erase(hostDir);
        else
            failingListings_[hostDir] = errorNumber;
    }

    PathKind kind(const std::string& hostPath) override {
        return looksFail(hostPath) ? PathKind::Unknown : HostFileSystem::kind(hostPath);
    }
    PathKind entryKind(const std::string& hostPath) override {
        return looksFail(hostPath) ? PathKind::Unknown : HostFileSystem::entryKind(hostPath);
    }
    bool readDirectory(const std::string& hostDir, bool details,
                       std::vector<HostDirEntry>& entries) override {
        if (const auto listing = failingListings_.find(hostDir);
            listing != failingListings_.end()) {
            errno = listing->second;
            return false;
        }
        return !looksFail(hostDir) && HostFileSystem::readDirectory(hostDir, details, entries);
    }
    bool directoryStamp(const std::string& hostDir, DirectoryStamp& stamp) override {
        return !looksFail(hostDir) && HostFileSystem::directoryStamp(hostDir, stamp);
    }
    bool fileStamp(const std::string& hostPath, FileStamp& stamp) override {
        return !looksFail(hostPath) && HostFileSystem::fileStamp(hostPath, stamp);
    }

    std::FILE* open(const std::string& hostPath, HostFiles::OpenFor how) override {
        if (how != HostFiles::OpenFor::Read && refusesChange()) return nullptr;
        return HostFileSystem::open(hostPath, how);
    }
    std::FILE* createExclusive(const std::string& hostPath, const std::string& likeFile) override {
        return refusesChange() ? nullptr : HostFileSystem::createExclusive(hostPath, likeFile);
    }
    std::FILE* createScratch(const std::string& hostPath, const std::string& likeFile,
                             int& guard) override {
        return refusesChange() ? nullptr : HostFileSystem::createScratch(hostPath, likeFile, guard);
    }
    std::size_t write(std::FILE* stream, const void* bytes, std::size_t size) override {
        const std::size_t granted = take(size);
        const std::size_t put = HostFileSystem::write(stream, bytes, granted);
        if (put == granted && granted < size) errno = errorNumber();
        return put;
    }
    bool appendWhole(const std::string& hostPath, const std::string& bytes) override {
        if (take(bytes.size()) < bytes.size()) {
            errno = errorNumber();
            return false;
        }
        return HostFileSystem::appendWhole(hostPath, bytes);
    }
    bool replace(const std::string& from, const std::string& to, bool durable) override {
        return !refusesChange() && HostFileSystem::replace(from, to, durable);
    }
    // Only the files the budget still covers are made.
    std::vector<bool> createWhole(const std::string& hostDirectory,
                                  const std::vector<HostFiles::NewFile>& files) override {
        std::vector<HostFiles::NewFile> granted;
        std::vector<std::size_t> from;
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!refusesChange() && take(files[i].bytes.size()) == files[i].bytes.size()) {
                granted.push_back(files[i]);
                from.push_back(i);
            }
        std::vector<bool> made(files.size(), false);
        const std::vector<bool> done = HostFileSystem::createWhole(hostDirectory, granted);
        for (std::size_t k = 0; k < done.size(); ++k)
            made[from[k]] = done[k];
        return made;
    }
    bool remove(const std::string& hostPath) override {
        return !refusesChange() && HostFileSystem::remove(hostPath);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return !refusesChange() && HostFileSystem::rename(from, to);
    }
    bool makeDirectory(const std::string& hostPath) override {
        return !refusesChange() && HostFileSystem::makeDirectory(hostPath);
    }
    bool removeDirectory(const std::string& hostPath) override {
        return !refusesChange() && HostFileSystem::removeDirectory(hostPath);
    }

  private:
    bool looksFail(const std::string& hostPath) {
        for (const auto& [path, error] : failingLooks_)
            if (hostPath == path || hostPath.starts_with(path + "/")) {
                errno = error;
                return true;
            }
        return false;
    }
    int errorNumber() const {
        switch (kind_) {
        case Fault::WriteProtect:
            return EROFS;
        case Fault::DriveGone:
            return ENOMEDIUM;
        default:
            return ENOSPC;
        }
    }
    // How many of `wanted` bytes may go to the disk now; the budget shrinks
    // by that many. New files may be made on several threads at once.
    std::size_t take(std::size_t wanted) {
        const std::lock_guard<std::mutex> hold(budget_);
        if (kind_ == Fault::None) return wanted;
        const std::size_t granted = wanted < left_ ? wanted : left_;
        left_ -= granted;
        return granted;
    }
    bool refusesChange() {
        const std::lock_guard<std::mutex> hold(budget_);
        const bool refuses =
            (kind_ == Fault::WriteProtect || kind_ == Fault::DriveGone) && left_ == 0;
        if (refuses) errno = errorNumber();
        return refuses;
    }

    Fault kind_ = Fault::None;
    std::size_t left_ = 0;
    std::map<std::string, int> failingLooks_;
    std::map<std::string, int> failingListings_;
    std::mutex budget_;
};
