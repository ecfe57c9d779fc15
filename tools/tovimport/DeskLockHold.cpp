#include "tools/tovimport/DeskLockHold.h"

#include "platform/dos/Dos.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// The same record lock the desk takes: one write lock over the whole file,
// which network file systems pass on to their server.
DeskLockHold::DeskLockHold(const std::string& deskDir) {
    const std::string host = Dos::hostPath(deskDir + fileName);
    if (host.empty()) return;
    const int fd = open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    while (fcntl(fd, F_SETLKW, &region) != 0) {
        if (errno == EINTR) continue;
        close(fd);
        return;
    }
    handle_ = fd;
}

DeskLockHold::~DeskLockHold() {
    if (handle_ >= 0) close(handle_); // closing the file releases its lock
}
