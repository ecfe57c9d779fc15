#include "platform/os/HostFiles.h"

#include "platform/os/HostIdentity.h"
#include "platform/os/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

namespace {

// An open descriptor of a regular file, made blocking again; -1 (and the
// descriptor closed) for anything else.
int regularOnly(int fd) {
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = ENXIO;
        return -1;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Opened without waiting (a pipe with no writer would block the open) and
// checked before anything is read or written.
int openRegular(const std::string& hostPath, int flags, mode_t mode = 0666) {
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    if (writing) flags |= O_NOFOLLOW;
    return regularOnly(::open(hostPath.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode));
}

} // namespace

std::FILE* HostFiles::open(const std::string& hostPath, OpenFor how) {
    const int flags = how == OpenFor::Read     ? O_RDONLY
                      : how == OpenFor::Write  ? O_WRONLY | O_CREAT
                      : how == OpenFor::Update ? O_RDWR
                                               : O_WRONLY | O_CREAT | O_APPEND;
    const int fd = openRegular(hostPath, flags);
    if (fd < 0) return nullptr;
    if (how == OpenFor::Write && ftruncate(fd, 0) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return nullptr;
    }
    const char* mode = how == OpenFor::Read     ? "rb"
                       : how == OpenFor::Write  ? "wb"
                       : how == OpenFor::Update ? "r+b"
                                                : "ab";
    std::FILE* stream = fdopen(fd, mode);
    if (!stream) ::close(fd);
    return stream;
}

bool HostFiles::readWhole(const std::string& hostPath, std::string& bytes, std::size_t limit) {
    const int fd = openRegular(hostPath, O_RDONLY);
    if (fd < 0) return false;
    std::string read;
    char block[65536];
    for (ssize_t got; (got = ::read(fd, block, sizeof block)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        if (read.size() + static_cast<std::size_t>(got) > limit) {
            ::close(fd);
            errno = EFBIG;
            return false;
        }
        read.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    bytes = std::move(read);
    return true;
}

bool HostFiles::isLink(const std::string& hostPath) {
    struct stat info {};
    return lstat(hostPath.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string HostFiles::realPath(const std::string& hostPath) {
    char buffer[PATH_MAX];
    if (!realpath(hostPath.c_str(), buffer)) return hostPath;
    return buffer;
}

std::FILE* HostFiles::createExclusive(const std::string& hostPath, const std::string& likeFile) {
    struct stat old {};
    const bool hasOld = !likeFile.empty() && stat(likeFile.c_str(), &old) == 0;
    const int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    // The replacement takes the old file's place, so it takes its rights too.
    if (hasOld) {
        const int saved = errno;
        if (fchmod(fd, old.st_mode & 07777) != 0) errno = saved;
        if (geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0) errno = saved;
    }
    std::FILE* stream = fdopen(fd, "wb");
    if (!stream) close(fd);
    return stream;
}

bool HostFiles::onNetworkFileSystem(const std::string& hostPath) {
    struct statfs about {};
    if (statfs(hostPath.c_str(), &about) != 0) return false;
    switch (static_cast<unsigned long>(about.f_type)) {
    case 0x65735546UL: // FUSE (sshfs and others)
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
        return true;
    default:
        return false;
    }
}

std::FILE* HostFiles::openRead(const std::string& hostPath) {
    if (!onNetworkFileSystem(hostPath)) return open(hostPath, OpenFor::Read);
    // Direct reads go to the server for every block, whatever size this
    // machine noted for the file.
    const int fd =
        regularOnly(::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECT | O_NONBLOCK));
    if (fd < 0) return errno == EINVAL ? open(hostPath, OpenFor::Read) : nullptr;
    constexpr std::size_t block = 1 << 16;
    constexpr std::size_t most = std::size_t(64) << 20; // larger files: read as usual
    void* aligned = nullptr;
    if (posix_memalign(&aligned, 4096, block) != 0) {
        close(fd);
        return open(hostPath, OpenFor::Read);
    }
    std::string bytes;
    ssize_t got = 0;
    while (bytes.size() <= most && (got = read(fd, aligned, block)) > 0)
        bytes.append(static_cast<const char*>(aligned), static_cast<std::size_t>(got));
    const int saved = errno;
    std::free(aligned);
    close(fd);
    if (got < 0 && saved == EINVAL) return open(hostPath, OpenFor::Read);
    if (got < 0) {
        errno = saved;
        return nullptr;
    }
    if (bytes.size() > most) return open(hostPath, OpenFor::Read);
    const int memory = memfd_create("tovandel-read", MFD_CLOEXEC);
    if (memory < 0) return open(hostPath, OpenFor::Read);
    if (write(memory, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        lseek(memory, 0, SEEK_SET) != 0) {
        close(memory);
        return open(hostPath, OpenFor::Read);
    }
    std::FILE* stream = fdopen(memory, "rb");
    if (!stream) close(memory);
    return stream;
}

bool HostFiles::syncStream(std::FILE* stream) {
    if (!stream || std::fflush(stream) != 0) return false;
    return fsync(fileno(stream)) == 0;
}

bool HostFiles::syncDirectory(const std::string& hostDirectory) {
    const int fd = ::open(hostDirectory.empty() ? "." : hostDirectory.c_str(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int saved = errno;
    // Some file systems cannot flush a directory; the rename still stands.
    const bool ok = fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    close(fd);
    if (ok) errno = saved;
    return ok;
}

bool HostFiles::syncFileSystem(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = syncfs(fd) == 0;
    close(fd);
    return ok;
}

bool HostFiles::replace(const std::string& from, const std::string& to, bool durable) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    if (!durable) return true;
    const std::size_t cut = to.find_last_of('/');
    // The new file is in place whatever the flush says: a directory that
    // cannot be flushed (some network file systems refuse it) leaves the
    // rename to the system's own schedule, with nothing to undo.
    static_cast<void>(
        syncDirectory(cut == std::string::npos ? "." : (cut == 0 ? "/" : to.substr(0, cut))));
    return true;
}

long HostFiles::readLine(std::FILE* stream, std::string& line, std::size_t keep, bool& fed) {
    line.clear();
    fed = false;
    long length = 0;
    bool any = false;
    // One lock for the line instead of one for each character, and the
    // bytes gathered in a block before they join the line.
    char block[256];
    std::size_t held = 0, room = keep;
    flockfile(stream);
    for (int c; (c = getc_unlocked(stream)) != EOF;) {
        any = true;
        if (c == '\n') {
            fed = true;
            break;
        }
        ++length;
        if (room == 0) continue;
        --room;
        block[held++] = static_cast<char>(c);
        if (held == sizeof block) line.append(block, held), held = 0;
    }
    funlockfile(stream);
    line.append(block, held);
    return any ? length : -1;
}

bool HostFiles::appendWhole(const std::string& hostPath, const std::string& bytes) {
    const int fd = openRegular(hostPath, O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) return false;
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    const int saved = errno;
    const bool closed = close(fd) == 0;
    errno = saved;
    return put == static_cast<ssize_t>(bytes.size()) && closed;
}

bool HostFiles::canCreateIn(const std::string& hostDirectory) {
    return access(hostDirectory.c_str(), W_OK | X_OK) == 0;
}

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
    struct stat mine {}, named {};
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
template <typename Judge>
bool removeWhenAbandoned(const std::string& hostPath, Judge abandoned) {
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
    return removeWhenAbandoned(hostPath, [&](int, const struct stat& about, bool locked,
                                             bool network) {
        return (locked && !network) || secondsSince(about) > quietSeconds;
    });
}

bool HostFiles::removeAbandonedHolder(const std::string& hostPath, double quietSeconds,
                                      double quietSecondsElsewhere) {
    return removeWhenAbandoned(hostPath, [&](int fd, const struct stat& about, bool locked,
                                             bool network) {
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

namespace {

bool writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives an unnamed file its name, through its entry in /proc (any user may),
// or where /proc is missing by its descriptor (which needs the right to
// look up any file).
bool nameUnnamed(int fd, int directory, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), directory, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    return errno == ENOENT && linkat(fd, "", directory, name.c_str(), AT_EMPTY_PATH) == 0;
}

} // namespace

std::vector<bool> HostFiles::createWhole(const std::string& hostDirectory,
                                         const std::vector<NewFile>& files) {
    std::vector<char> made(files.size(), 0); // one byte each: written from several threads
    const int directory = ::open(hostDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        std::atomic<bool> unsupported{false};
        WorkerThreads::forEach(files.size(), [&](std::size_t i) {
            if (unsupported.load(std::memory_order_relaxed) || files[i].name.empty() ||
                files[i].name.find('/') != std::string::npos)
                return;
            const int fd = openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            if (fd < 0) {
                // No unnamed files here (an older kernel, a network file system).
                if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
                    unsupported.store(true, std::memory_order_relaxed);
                return;
            }
            made[i] = writeAll(fd, files[i].bytes) && nameUnnamed(fd, directory, files[i].name);
            // The disk starts on it now, without waiting: a flush of the
            // whole disk after a batch then finds little left to write.
            if (made[i]) (void)sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            close(fd);
        }, 4);
        close(directory);
    }
    return std::vector<bool>(made.begin(), made.end());
}
