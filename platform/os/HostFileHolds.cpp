// Files a program holds while it runs: scratch files locked against the
// sweeps, holder files kept alive, and the sweeps that remove what programs
// no longer running left.
#include "platform/os/HostFiles.h"

#include "platform/os/HostIdentity.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

std::FILE* HostFiles::createScratch(const std::string& hostPath, const std::string& likeFile,
                                    int& guard) {
    guard = -1;
    std::FILE* stream = createExclusive(hostPath, likeFile);
    if (!stream) return nullptr;
    const int fd = fcntl(fileno(stream), F_DUPFD_CLOEXEC, 0);
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    const bool locked = fd >= 0 && fcntl(fd, F_OFD_SETLK, &region) == 0;
    const bool swept = fd >= 0 && !locked && (errno == EAGAIN || errno == EACCES);
    // A sweep may have found the file before it was locked and removed it:
    // then the name no longer leads to this file.
    struct stat mine {
    }, named{};
    const bool same = fstat(fileno(stream), &mine) == 0 && stat(hostPath.c_str(), &named) == 0 &&
                      mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
    if (swept || !same) {
        if (fd >= 0) close(fd);
        std::fclose(stream);
        if (same) unlink(hostPath.c_str());
        errno = EEXIST;
        return nullptr;
    }
    if (locked) {
        guard = fd;
    } else if (fd >= 0) {
        close(fd); // no locks on this file system
    }
    return stream;
}

int HostFiles::holdAlive(const std::string& hostPath) {
    for (int tries = 0; tries < 3; ++tries) {
        const int fd =
            ::open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) return -1;
        struct flock region {};
        region.l_type = F_WRLCK;
        region.l_whence = SEEK_SET;
        if (fcntl(fd, F_OFD_SETLK, &region) != 0 && (errno == EAGAIN || errno == EACCES)) {
            close(fd); // held by a program that is alive
            return -1;
        }
        // A sweep may have removed the file between its making and the lock
        // (it holds a lock of its own while it removes): then make it again.
        struct stat mine {
        }, named{};
        if (fstat(fd, &mine) == 0 && S_ISREG(mine.st_mode) && stat(hostPath.c_str(), &named) == 0 &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino) {
            futimens(fd, nullptr);
            return fd;
        }
        close(fd);
    }
    return -1;
}

void HostFiles::letGo(int handle) {
    if (handle >= 0) close(handle);
}

double HostFiles::secondsUnchanged(const std::string& hostPath) {
    struct stat about {};
    if (lstat(hostPath.c_str(), &about) != 0) return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto seconds = [](const timespec& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    return std::max(0.0, seconds(now) - seconds(about.st_mtim));
}

void HostFiles::unlockScratch(int guard) {
    if (guard >= 0) close(guard);
}

namespace {

// What a holder file says of where it is held: this boot of this machine
// and the file system the open file lies on (two mounts of one share are
// two: locks taken through one are not seen through the other).
std::string holderLine(int fd) {
    struct stat about {};
    if (HostIdentity::bootId().empty() || fstat(fd, &about) != 0) return {};
    return "host " + HostIdentity::hostName() + " boot " + HostIdentity::bootId() + " dev " +
           std::to_string(major(about.st_dev)) + ":" + std::to_string(minor(about.st_dev)) + "\n";
}

enum class Holder { Unnamed, Here, Elsewhere };

Holder holderOf(int fd) {
    char text[256] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    const std::string said = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : "";
    if (said.rfind("host ", 0) != 0) return Holder::Unnamed;
    const std::string here = holderLine(fd);
    return !here.empty() && said == here ? Holder::Here : Holder::Elsewhere;
}

double secondsSince(const struct stat& about) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec - about.st_mtim.tv_sec);
}

// Removes the regular file when `abandoned` says so of it, judged under a
// lock of its own: held while it is removed, so that its program cannot lock
// it meanwhile (its lock fails, and it takes another name or makes it anew).
// `abandoned` gets the open file, what fstat told of it, whether the lock
// was had and whether it lies on a network file system; it is never asked
// about a file another program holds locked.
template <typename Judge> bool removeWhenAbandoned(const std::string& hostPath, Judge abandoned) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat about {};
    if (fstat(fd, &about) != 0 || !S_ISREG(about.st_mode)) {
        close(fd);
        return false;
    }
    struct flock region {};
    region.l_type = F_RDLCK;
    region.l_whence = SEEK_SET;
    const bool locked = fcntl(fd, F_OFD_SETLK, &region) == 0;
    const bool inUse = !locked && (errno == EAGAIN || errno == EACCES);
    const bool removed = !inUse &&
                         abandoned(fd, about, locked, HostFiles::onNetworkFileSystem(hostPath)) &&
                         unlink(hostPath.c_str()) == 0;
    close(fd);
    return removed;
}

} // namespace

bool HostFiles::removeAbandonedScratch(const std::string& hostPath, double quietSeconds) {
    return removeWhenAbandoned(
        hostPath, [&](int, const struct stat& about, bool locked, bool network) {
            return (locked && !network) || secondsSince(about) > quietSeconds;
        });
}

bool HostFiles::removeAbandonedHolder(const std::string& hostPath, double quietSeconds,
                                      double quietSecondsElsewhere) {
    return removeWhenAbandoned(hostPath,
                               [&](int fd, const struct stat& about, bool locked, bool network) {
                                   if (locked && !network) return true;
                                   switch (holderOf(fd)) {
                                   case Holder::Unnamed:
                                       return secondsSince(about) > quietSeconds;
                                   case Holder::Here:
                                       // Without locks on this file system its lock tells nothing.
                                       return locked || secondsSince(about) > quietSecondsElsewhere;
                                   case Holder::Elsewhere:
                                       break;
                                   }
                                   return secondsSince(about) > quietSecondsElsewhere;
                               });
}

int HostFiles::holdAliveNamed(const std::string& hostPath) {
    const int fd = holdAlive(hostPath);
    if (fd < 0) return fd;
    const std::string line = holderLine(fd);
    // Left unnamed when this fails: then it is judged as an earlier
    // version's holder, by its time.
    if (ftruncate(fd, 0) == 0 && !line.empty() &&
        pwrite(fd, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size()))
        (void)ftruncate(fd, 0);
    futimens(fd, nullptr);
    return fd;
}
