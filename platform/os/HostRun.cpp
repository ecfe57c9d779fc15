/*
 * Marks a run as alive by a lock on a file and lets other processes test that lock. ownRunFile
 * makes and holds the file, identity puts its path into a text with the ids of machine, boot and
 * mounts, and state reads such a text back. state compares boot ids before it looks at the file,
 * because a lock says nothing about a run from another boot.
 */
#include "platform/os/HostRun.h"

#include "platform/os/HostIdentity.h"
#include "platform/os/HostProcess.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

// Locks of the open file, not of the process: two runs in one process (a
// test) each hold their own, and a child made by fork shares its parent's
// only until it runs another program (the descriptor closes on exec).
bool lockWhole(int fd, short type, int command, struct flock& region) {
    // Start and length zero cover the whole file, and locks of this kind require a process id of
    // zero in the structure.
    region = {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    return fcntl(fd, command, &region) == 0;
}

struct OwnRun {
    int pid = 0;
    std::string path;
};
OwnRun& ownRun() {
    static OwnRun run;
    return run;
}

// A forked child inherits both this exit handler and the record; comparing the process id keeps it
// from deleting its parent's file.
void removeOwnRunFile() {
    const OwnRun& run = ownRun();
    if (run.pid == getpid() && !run.path.empty()) unlink(run.path.c_str());
}

std::string field(const std::string& identity, const char* name) {
    std::istringstream words(identity);
    for (std::string word, value; words >> word;)
        if (word == name) return words >> value ? value : std::string();
    return {};
}

} // namespace

bool HostRun::hold(const std::string& runFile) {
    const int fd = open(runFile.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct flock region {};
    // The call does not wait: a lock held elsewhere makes it fail at once.
    if (lockWhole(fd, F_WRLCK, F_OFD_SETLK, region)) return true; // kept open to the end
    close(fd);
    return false;
}

const std::string& HostRun::ownRunFile() {
    OwnRun& run = ownRun();
    // A failed attempt is remembered as well: the path stays empty and later calls in this process
    // do not try again.
    if (run.pid == getpid()) return run.path;
    static bool registered = false;
    if (!registered) registered = std::atexit(removeOwnRunFile) == 0;
    run.pid = getpid();
    run.path = HostProcess::createTemporaryFile(runFilePrefix);
    if (!run.path.empty() && !hold(run.path)) {
        unlink(run.path.c_str());
        run.path.clear();
    }
    return run.path;
}

std::string HostRun::identity(const std::string& runFile) {
    // The dash keeps each value in its place; with an empty one, field would take the next label
    // for the value. The path comes last because it may contain spaces.
    auto word = [](const std::string& id) { return id.empty() ? std::string("-") : id; };
    return "host " + HostIdentity::hostName() + " machine " + word(HostIdentity::machineId()) +
           " boot " + word(HostIdentity::bootId()) + " mounts " +
           word(HostIdentity::mountSpace()) + " file " + runFile;
}

HostRun::State HostRun::state(const std::string& identity) {
    const std::string boot = field(identity, "boot"), machine = field(identity, "machine");
    const std::string& myBoot = HostIdentity::bootId();
    if (boot.empty() || boot == "-" || myBoot.empty() || boot != myBoot) {
        const bool thisMachine = !machine.empty() && machine != "-" &&
                                 machine == HostIdentity::machineId();
        return thisMachine && boot != "-" && !myBoot.empty() ? State::Ended : State::Unknown;
    }
    const std::size_t at = identity.find(" file ");
    const std::string path = at == std::string::npos ? std::string() : identity.substr(at + 6);
    const bool sameMounts = field(identity, "mounts") == HostIdentity::mountSpace();
    const int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // A missing file proves an end only where the same mounts are seen; other errors, such as a
    // refused permission, leave the answer open.
    if (fd < 0) return (path.empty() || errno == ENOENT) && sameMounts ? State::Ended : State::Unknown;
    struct flock region {};
    // Only asks whether a write lock would succeed and places none. If nothing stands in its way
    // the type comes back as F_UNLCK, otherwise it describes the lock in the way.
    const bool asked = lockWhole(fd, F_WRLCK, F_OFD_GETLK, region);
    close(fd);
    if (!asked) return State::Unknown;
    return region.l_type == F_UNLCK ? State::Ended : State::Running;
}
