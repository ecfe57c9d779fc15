#pragma once
// The host's own file system (see FileSystem): each call is the host's.

#include "platform/os/FileSystem.h"

class HostFileSystem : public FileSystem {
  public:
    // The one the DOS layer uses unless a program hands it another.
    static HostFileSystem& instance();

    std::FILE* open(const std::string& hostPath, HostFiles::OpenFor how) override;
    std::FILE* createExclusive(const std::string& hostPath, const std::string& likeFile) override;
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
};
