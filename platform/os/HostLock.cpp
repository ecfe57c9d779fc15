#include "platform/os/HostLock.h"

#include "platform/os/HostFiles.h"
#include "platform/os/HostIdentity.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

double clockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
double wallNow() { return clockSeconds(CLOCK_REALTIME); }
double steadyNow() { return clockSeconds(CLOCK_MONOTONIC); }

void sleepFor(double seconds) {
    timespec span{};
    span.tv_sec = static_cast<time_t>(seconds);
    span.tv_nsec = static_cast<long>((seconds - static_cast<double>(span.tv_sec)) * 1e9);
    while (nanosleep(&span, &span) != 0 && errno == EINTR) {
    }
}

// A pause between looks, short at first (a change holds the lock for a few
// milliseconds) and longer the longer the wait (each look at a holder file
// on a network drive asks the server), varied so that two waiting programs
// do not keep meeting in step.
void pauseBetweenLooks(int looks, std::minstd_rand& jitter) {
    const double base = std::min(0.0002 * static_cast<double>(1 << std::min(looks, 6)), 0.01);
    sleepFor(base * (0.75 + static_cast<double>(jitter() % 50) / 100.0));
}

// Reads a small file afresh, from the server on a network file system, not
// from what this machine keeps of earlier reads. False when it is not there.
bool readSmall(const std::string& path, std::string& text) {
    std::FILE* file = HostFiles::openRead(path);
    if (!file) return false;
    char buffer[512];
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    text.assign(buffer, got);
    return true;
}

bool heldByThisHost(const std::string& text) {
    return text.rfind("host " + HostIdentity::hostName() + " ", 0) == 0;
}

std::string newId() {
    std::random_device device;
    char id[17];
    std::snprintf(id, sizeof id, "%08x%08x", device(), device());
    return id;
}

using Sightings = std::map<std::string, HostLock::Sighting>;

bool abandoned(Sightings& sightings, const std::string& path, const std::string& text,
               const HostLockTiming& timing) {
    HostLock::Sighting& seen = sightings[path];
    const double now = steadyNow();
    if (seen.text != text || seen.since == 0) {
        seen.text = text;
        seen.since = now;
    }
    const double refreshed = HostLock::refreshedAt(text);
    const bool old = refreshed < 0 || wallNow() - refreshed > timing.staleSeconds;
    return old && now - seen.since >= 2.5 * timing.refreshSeconds();
}

int createExclusive(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
}

// Whether a failed exclusive create may have met a file that is there: SFTP
// has no word for "exists", so sshfs reports that refusal as EPERM.
bool mayExist(int error) {
    return error == EEXIST || error == EPERM || error == EACCES;
}

// True when this program may make files in the directory of `path`.
bool mayCreateBeside(const std::string& path) {
    const std::size_t cut = path.find_last_of('/');
    const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    return access(dir.c_str(), W_OK | X_OK) == 0;
}

bool writeAt0(int fd, const std::string& text) {
    return pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

// Removes a stale holder file, under the takeover file so that two takers
// cannot both remove it and the second remove the first one's fresh file.
void takeOver(Sightings& sightings, const HostLockFiles& files, const std::string& staleText,
              const HostLockTiming& timing) {
    const int fd = createExclusive(files.takeover);
    if (fd < 0) {
        // Another taker is at it; a takeover file left by one that died in
        // that moment goes once it is far older than any takeover lasts.
        std::string text;
        if (mayExist(errno) && readSmall(files.takeover, text)) {
            const double at = HostLock::refreshedAt(text);
            if (at < 0 ? abandoned(sightings, files.takeover, text, timing)
                       : wallNow() - at > 2 * timing.staleSeconds)
                unlink(files.takeover.c_str());
        }
        return;
    }
    const double now = wallNow();
    (void)writeAt0(fd, HostLock::holderText(newId(), now, now));
    std::string text;
    if (readSmall(files.holder, text) && text == staleText) unlink(files.holder.c_str());
    close(fd);
    unlink(files.takeover.c_str());
}

} // namespace

struct HostLock::Held {
    HostLockFiles files;
    int advisory = -1;
    int holder = -1;
    std::string id;
    double since = 0;
    std::thread refresher;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;

    bool network = false;
    double staleSeconds = 0;

    void refresh(double every) {
        std::unique_lock<std::mutex> guard(mutex);
        while (!wake.wait_for(guard, std::chrono::duration<double>(every), [this] { return stop; }))
            if (writeAt0(holder, HostLock::holderText(id, since, wallNow())) && network)
                (void)fdatasync(holder); // seen by the other machines now, not at the close
    }
};
namespace {

// The advisory lock, waited for until the deadline. A record lock of the
// process, which a child made by fork does not inherit (a lock of the open
// file would live on in a child that has not yet started its program).
int takeAdvisory(const std::string& path, double deadline, bool& busy, bool& locked,
                 std::minstd_rand& jitter) {
    busy = locked = false;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return -1;
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    for (int looks = 0;; ++looks) {
        if (fcntl(fd, F_SETLK, &region) == 0) {
            locked = true;
            return fd;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EACCES) return fd; // no record locks here: the file alone
        if (steadyNow() > deadline) {
            close(fd);
            busy = true;
            return -1;
        }
        pauseBetweenLooks(looks, jitter);
    }
}

} // namespace

HostLock::HostLock()
    : jitter_(static_cast<unsigned>(getpid()) ^ static_cast<unsigned>(steadyNow() * 1e6)) {}

HostLock::~HostLock() {
    while (!held_.empty())
        release(held_.begin()->first);
}

double HostLockTiming::refreshSeconds() const {
    return std::clamp(staleSeconds / 8, 0.05, 1.0);
}

std::string HostLock::holderText(const std::string& id, double since, double now) {
    // Fixed widths: every refresh writes the same number of bytes over the last.
    char text[400];
    std::snprintf(text, sizeof text, "host %s pid %d since %.0f refreshed %017.3f id %s\n",
                  HostIdentity::hostName().c_str(), static_cast<int>(getpid()), since, now, id.c_str());
    return text;
}

double HostLock::refreshedAt(const std::string& text) {
    const std::size_t at = text.find(" refreshed ");
    if (at == std::string::npos) return -1;
    char* end = nullptr;
    const double value = std::strtod(text.c_str() + at + 11, &end);
    return end != text.c_str() + at + 11 && *end == ' ' ? value : -1;
}

int HostLock::take(const HostLockFiles& files, const HostLockTiming& timing) {
    const double deadline = steadyNow() + timing.waitSeconds;
    bool advisoryBusy = false, locked = false;
    const int advisory = takeAdvisory(files.advisory, deadline, advisoryBusy, locked, jitter_);
    if (advisoryBusy) return busy;
    // A program of this machine held the advisory lock while it held the
    // holder file: having that lock now, on a disk of this machine, a holder
    // file of this host still there was left by a holder that died, and
    // goes at once, not after the stale time. (A holder of another host may
    // reach this disk through a network file system that does not pass its
    // locks on, as sshfs does not.)
    const bool network = HostFiles::onNetworkFileSystem(files.advisory);
    const bool advisoryTells = locked && !network;
    auto held = std::make_unique<Held>();
    held->files = files;
    held->advisory = advisory;
    held->id = newId();
    held->network = network;
    held->staleSeconds = timing.staleSeconds;
    for (int looks = 0;; ++looks) {
        held->since = wallNow();
        const std::string text = holderText(held->id, held->since, held->since);
        const int fd = createExclusive(files.holder);
        if (fd >= 0) {
            // On a network drive on the server before anyone reads it, so
            // that no taker sees an empty holder file.
            if (!writeAt0(fd, text) || (network && fdatasync(fd) != 0)) {
                // A full or failing disk: the change's own save will tell.
                close(fd);
                unlink(files.holder.c_str());
                if (advisory >= 0) close(advisory);
                return unavailable;
            }
            held->holder = fd;
            break;
        }
        const int error = errno;
        std::string other;
        const bool there = mayExist(error) && readSmall(files.holder, other);
        if (!there && (!mayExist(error) || !mayCreateBeside(files.holder))) {
            if (advisory >= 0) close(advisory);
            return unavailable;
        }
        // Gone when read: let go a moment ago, or an entry this machine
        // still remembered (which the failed read made it forget). Tried
        // again at once, before the holder can take it anew.
        if (!there) {
            if (steadyNow() <= deadline) continue;
        } else if (advisoryTells && heldByThisHost(other)) {
            unlink(files.holder.c_str());
            continue;
        } else if (abandoned(sightings_, files.holder, other, timing)) {
            takeOver(sightings_, files, other, timing);
        }
        if (steadyNow() > deadline) {
            if (advisory >= 0) close(advisory);
            return busy;
        }
        pauseBetweenLooks(looks, jitter_);
    }
    sightings_.erase(files.holder);
    Held* raw = held.get();
    // A machine out of threads or memory for a moment (a full process
    // table, a tight limit) refuses the refresher: the lock is held all the
    // same, unrefreshed. The advisory lock keeps the programs of this
    // machine out; a holder on another one may take it over once stale.
    try {
        raw->refresher =
            std::thread([raw, every = timing.refreshSeconds()] { raw->refresh(every); });
    } catch (const std::system_error&) {
    }
    const int handle = next_++ & 0x3fffffff;
    held_[handle] = std::move(held);
    return handle;
}

void HostLock::release(int handle) {
    auto found = held_.find(handle);
    if (found == held_.end()) return;
    Held& held = *found->second;
    {
        std::lock_guard<std::mutex> guard(held.mutex);
        held.stop = true;
    }
    held.wake.notify_all();
    if (held.refresher.joinable()) held.refresher.join();
    // Another program that judged this holder gone (a machine asleep for
    // longer than the stale time) holds it now: its file stays. Only a hold
    // that lasted that long can have been taken over.
    std::string text;
    const bool mayBeTaken = wallNow() - held.since > held.staleSeconds / 2;
    if (!mayBeTaken ||
        (readSmall(held.files.holder, text) && text.find(" id " + held.id) != std::string::npos))
        unlink(held.files.holder.c_str());
    close(held.holder);
    if (held.advisory >= 0) close(held.advisory);
    held_.erase(found);
}
