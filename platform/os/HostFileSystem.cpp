#include "platform/os/HostFileSystem.h"

#include "platform/os/HostOs.h"

#include <cstdio>

HostFileSystem& HostFileSystem::instance() {
    // Never destroyed: files are still written from exit handlers.
    static auto* host = new HostFileSystem();
    return *host;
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
