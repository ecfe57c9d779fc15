#include "platform/os/HostOs.h"

#include "platform/os/HostFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The type of an entry: from the listing when it says, else from a stat
// that follows links. False when there is none to learn.
bool entryType(int dirFd, const dirent& item, HostDirEntry& entry, struct stat& info,
               bool& statted) {
    statted = false;
    if (item.d_type == DT_DIR || item.d_type == DT_REG) {
        entry.directory = item.d_type == DT_DIR;
        entry.regular = item.d_type == DT_REG;
        return true;
    }
    if (item.d_type != DT_LNK && item.d_type != DT_UNKNOWN) return true; // neither
    if (fstatat(dirFd, item.d_name, &info, 0) != 0) return false;
    statted = true;
    entry.directory = S_ISDIR(info.st_mode);
    entry.regular = S_ISREG(info.st_mode);
    return true;
}

} // namespace

bool HostOs::readDirectory(const std::string& hostDir, bool details,
                           std::vector<HostDirEntry>& entries) {
    entries.clear();
    DIR* dir = opendir(hostDir.c_str());
    if (!dir) return false;
    const int fd = dirfd(dir);
    for (;;) {
        errno = 0; // readdir tells an error from the end only by errno
        const dirent* item = readdir(dir);
        if (!item) break;
        const std::string name = item->d_name;
        if (name == "." || name == "..") continue;
        HostDirEntry entry;
        entry.name = name;
        struct stat info {};
        bool statted = false;
        if (!entryType(fd, *item, entry, info, statted)) continue;
        if (details && entry.regular) {
            if (!statted && fstatat(fd, item->d_name, &info, 0) != 0) continue;
            entry.size = static_cast<std::uint64_t>(info.st_size);
            entry.writable = (info.st_mode & S_IWUSR) != 0; // as writable() tells it
            entry.executable = (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
        }
        entries.push_back(std::move(entry));
    }
    const bool complete = errno == 0;
    closedir(dir);
    return complete;
}

// The owner's write bit, not an access check: root passes every access
// check, and a file its owner marked read-only must stay so for everyone.
bool HostOs::writable(const std::string& hostPath) {
    struct stat info {};
    return stat(hostPath.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) != 0;
}

bool HostOs::makeDirectory(const std::string& hostPath) {
    return mkdir(hostPath.c_str(), 0777) == 0;
}

bool HostOs::removeDirectory(const std::string& hostPath) {
    return rmdir(hostPath.c_str()) == 0;
}

bool HostOs::directoryStamp(const std::string& hostDir, DirectoryStamp& stamp) {
    struct stat info {};
    if (stat(hostDir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    const auto nanoseconds = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.modified = nanoseconds(info.st_mtim);
    stamp.changed = nanoseconds(info.st_ctim);
    // File systems stamp changes with a coarse clock; two seconds is far
    // more than any tick of it.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t margin = 2000000000;
    // On a network drive another machine's change need not show in the
    // times this machine sees (sshfs keeps them 20 s): never settled there.
    stamp.settled = std::max(stamp.modified, stamp.changed) < nanoseconds(now) - margin &&
                    !HostFiles::onNetworkFileSystem(hostDir);
    return true;
}

bool HostOs::fileStamp(const std::string& hostPath, FileStamp& stamp) {
    struct stat info {};
    if (stat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const auto nanoseconds = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modified = nanoseconds(info.st_mtim);
    stamp.changed = nanoseconds(info.st_ctim);
    return true;
}

std::int64_t HostOs::clockNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::string HostOs::executablePath() {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
}

std::string HostOs::workingDirectory() {
    std::string buffer(PATH_MAX, '\0');
    if (!getcwd(buffer.data(), buffer.size())) return {};
    buffer.resize(buffer.find('\0'));
    return buffer;
}

void HostOs::mapNow(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
    const int saved = errno;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    errno = saved; // a refusal changes nothing
#else
    (void)start, (void)bytes;
#endif
}

int HostOs::lastError() {
    return errno;
}

void HostOs::clearError() {
    errno = 0;
}

HostFailure HostOs::classify(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return HostFailure::None;
    case EROFS:
        return HostFailure::ReadOnly;
    case EIO:
        return HostFailure::Device;
    case ENOMEDIUM:
        return HostFailure::NoMedium;
    default:
        return HostFailure::Plain;
    }
}
