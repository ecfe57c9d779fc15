#include "platform/os/HostFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

std::string HostFiles::realPath(const std::string& hostPath) {
    char buffer[PATH_MAX];
    if (!realpath(hostPath.c_str(), buffer)) return hostPath;
    return buffer;
}

std::FILE* HostFiles::createExclusive(const std::string& hostPath, const std::string& likeFile) {
    struct stat old {};
    const bool hasOld = !likeFile.empty() && stat(likeFile.c_str(), &old) == 0;
    const int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

bool HostFiles::syncStream(std::FILE* stream) {
    if (!stream || std::fflush(stream) != 0) return false;
    return fsync(fileno(stream)) == 0;
}

bool HostFiles::syncDirectory(const std::string& hostDirectory) {
    const int fd = open(hostDirectory.empty() ? "." : hostDirectory.c_str(),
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
    const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = syncfs(fd) == 0;
    close(fd);
    return ok;
}

bool HostFiles::replace(const std::string& from, const std::string& to, bool durable) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    if (!durable) return true;
    const std::size_t cut = to.find_last_of('/');
    syncDirectory(cut == std::string::npos ? "." : (cut == 0 ? "/" : to.substr(0, cut)));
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
    const int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    const int saved = errno;
    const bool closed = close(fd) == 0;
    errno = saved;
    return put == static_cast<ssize_t>(bytes.size()) && closed;
}

int HostFiles::lock(const std::string& hostPath) {
    const int fd = open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    // Record locks, which network file systems pass on to the server.
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    while (fcntl(fd, F_SETLKW, &region) != 0) {
        if (errno == EINTR) continue;
        close(fd);
        return -1;
    }
    return fd;
}

void HostFiles::unlock(int handle) {
    if (handle >= 0) close(handle); // closing the file releases its locks
}

bool HostFiles::canCreateIn(const std::string& hostDirectory) {
    return access(hostDirectory.c_str(), W_OK | X_OK) == 0;
}

int HostFiles::processId() {
    return static_cast<int>(getpid());
}

bool HostFiles::processAlive(int pid) {
    if (pid <= 0) return false;
    return kill(pid, 0) == 0 || errno == EPERM;
}
