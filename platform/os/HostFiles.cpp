#include "platform/os/HostFiles.h"

#include "platform/os/WorkerThreads.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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
    // fflush hands the stream's buffer to the kernel, and only then can fsync bring those bytes to
    // the disk.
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
    // Tells an empty line, which returns 0, from the end of the stream, which returns -1.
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
        // Bytes past `keep` are counted but not stored: with keep 3, "abcdef" and a line feed give
        // line "abc", length 6 and fed true.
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
        WorkerThreads::forEach(
            files.size(),
            [&](std::size_t i) {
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
            },
            4);
        close(directory);
    }
    return std::vector<bool>(made.begin(), made.end());
}
