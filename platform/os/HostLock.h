#pragma once
// A lock that keeps programs apart across machines sharing a directory on a
// network drive, on any file system that creates a file exclusively and
// atomically (NFS from version 3, SFTP, SMB, every local one): a holder file
// made with O_CREAT | O_EXCL that names its holder (host name, process id,
// when it was taken and last refreshed). A thread of the holder refreshes it
// while it is held; another program takes it over only once it has gone
// stale: not refreshed for the stale time by this machine's clock, and seen
// unchanged by the taker for a few refreshes, so that a live holder whose
// clock runs behind is never robbed. Beside it an advisory record lock on a
// lasting file, taken first, for programs that know only that lock and for
// file systems that pass such locks on; on a disk of this machine it also
// tells at once that a holder file left behind is abandoned.

#include <map>
#include <memory>
#include <random>
#include <string>

struct HostLockFiles {
    std::string advisory; // lasting, record-locked
    std::string holder;   // made and removed for every hold
    std::string takeover; // made for the moment a stale holder file is removed
};

struct HostLockTiming {
    double staleSeconds = 15; // a holder file not refreshed this long is abandoned
    double waitSeconds = 5;   // a take that has not succeeded by then gives up
    // The holder refreshes its file this often; a taker must have seen the
    // file unchanged for two and a half times as long.
    double refreshSeconds() const;
};

// The locks one program takes, through the file system object that holds
// this (HostFileSystem): those it holds now, each refreshed by a thread of
// its own, and what it has seen of other holders' files.
class HostLock {
  public:
    HostLock();
    // Any lock still held goes as release() lets it go.
    ~HostLock();
    HostLock(const HostLock&) = delete;
    HostLock& operator=(const HostLock&) = delete;

    // Another program holds the lock and kept it the whole wait.
    static constexpr int busy = -2;
    // No lock file can be made here (a read-only directory or medium): a
    // change would fail anyway, so the caller goes ahead without the lock.
    static constexpr int unavailable = -1;

    // Takes both locks; a handle (0 or more), busy or unavailable.
    [[nodiscard]] int take(const HostLockFiles& files, const HostLockTiming& timing);
    // Stops the refreshing, removes the holder file if it is still this
    // holder's own, lets the advisory lock go.
    void release(int handle);

    // The holder file's text for this process at `now` (seconds since the
    // epoch), and when a holder file's text says it was last refreshed (-1
    // when it does not say).
    static std::string holderText(const std::string& id, double since, double now);
    static double refreshedAt(const std::string& text);

    // What a taker has seen of a holder file: its text and since when, by
    // the taker's own steady clock. Kept across takes, so that a desk whose
    // user tries again after a wait given up goes on from what it saw.
    struct Sighting {
        std::string text;
        double since = 0;
    };

  private:
    struct Held;
    std::map<std::string, Sighting> sightings_;
    std::map<int, std::unique_ptr<Held>> held_;
    int next_ = 0;
    // Varies the pauses between looks, so that two waiting programs do not
    // keep meeting in step.
    std::minstd_rand jitter_;
};
