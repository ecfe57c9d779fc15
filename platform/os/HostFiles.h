#pragma once
// Host file calls that make saves durable and desks safe to share: writing
// to the disk rather than to the cache, replacing a file in one step,
// appends that land whole (the desk's lock: HostLock).

#include <cstdio>
#include <string>
#include <vector>

class HostFiles {
  public:
    enum class OpenFor { Read, Write, Update, Append };
    // Opens a file as a binary stream ("rb", "wb", "r+b", "ab"), but only a
    // regular file: a pipe, a device, a socket or a directory in its place
    // is never opened, so that no open or read waits for ever (errno
    // ENXIO). Writing never follows a final symbolic link, which anyone who
    // may write the directory could point at a file of the user's elsewhere
    // (errno ELOOP); Write empties the file only once it is known to be a
    // regular one. Null on failure.
    [[nodiscard]] static std::FILE* open(const std::string& hostPath, OpenFor how);
    // The whole content of a regular file, when it holds at most `limit`
    // bytes; false otherwise (errno EFBIG when it holds more).
    [[nodiscard]] static bool readWhole(const std::string& hostPath, std::string& bytes,
                                        std::size_t limit);
    // True when the path itself (not what it leads to) is a symbolic link.
    static bool isLink(const std::string& hostPath);
    // The file a path ends at once symbolic links are followed; the path
    // itself when it does not exist.
    static std::string realPath(const std::string& hostPath);
    // Creates a file that must not exist yet, for writing in binary, with the
    // permission bits of `likeFile` when that exists (else the usual 0666
    // less the umask). Null on failure.
    [[nodiscard]] static std::FILE* createExclusive(const std::string& hostPath,
                                                    const std::string& likeFile);
    // Opens a file for reading in binary. On a network file system the file
    // is read whole at once past what this machine keeps of it (a size it
    // noted before another machine replaced the file would cut the read
    // short) and served from memory. Null on failure, errno telling why.
    [[nodiscard]] static std::FILE* openRead(const std::string& hostPath);
    // True for a file on a network file system (NFS, SMB, FUSE such as sshfs).
    static bool onNetworkFileSystem(const std::string& hostPath);
    // Flushes the stream and its file to the disk; false on any failure.
    [[nodiscard]] static bool syncStream(std::FILE* stream);
    // Puts `from` in place of `to` in one step (no moment without `to`), then
    // flushes the directory so that the new name survives a power cut
    // (unless not `durable`: the rename alone still shows readers the old
    // file or the new, never a part).
    [[nodiscard]] static bool replace(const std::string& from, const std::string& to,
                                      bool durable = true);
    [[nodiscard]] static bool syncDirectory(const std::string& hostDirectory);
    // Flushes every file written on the file system that holds the path:
    // one flush for many files replaced without one each.
    [[nodiscard]] static bool syncFileSystem(const std::string& hostPath);
    // Appends the bytes with a single write to a file opened for appending,
    // so that lines from several processes never interleave. Only a regular
    // file, never through a final symbolic link.
    [[nodiscard]] static bool appendWhole(const std::string& hostPath, const std::string& bytes);
    // Reads through the next line feed (taken, not stored) or the end of
    // the stream, keeping at most `keep` bytes of the line in `line`, so a
    // file without line feeds costs no more memory. Returns the length of
    // the whole line without its line feed, -1 when nothing was left; `fed`
    // tells whether a line feed ended it. On a read error the stream's
    // error mark tells.
    [[nodiscard]] static long readLine(std::FILE* stream, std::string& line, std::size_t keep,
                                       bool& fed);

    // True when this user may create files in the directory: its rights
    // and a medium that takes writing (unlike the owner's write bit of a
    // file, this is a question about the user).
    static bool canCreateIn(const std::string& hostDirectory);

    // Makes new files in a directory, each holding its bytes, several at a
    // time on worker threads: each name appears with the whole file behind
    // it in one step (an unnamed file written, then given its name), so that
    // a program cut off leaves a file whole or not at all, and no scratch
    // name. Nothing is flushed to the disk (syncFileSystem does that for
    // all); the disk is only set to start writing each file back. An
    // existing name is never touched. made[i] tells whether files[i] was
    // made; one not made (its name taken, a file system without unnamed
    // files, a full disk) leaves no trace, for the caller to make the usual
    // way.
    struct NewFile {
        std::string name; // within the directory
        std::string bytes;
    };
    static std::vector<bool> createWhole(const std::string& hostDirectory,
                                         const std::vector<NewFile>& files);

    // createExclusive for a scratch file, locked while it is written (an
    // advisory lock of the open file, which every program of this machine
    // sees, and network file systems that pass locks on) through a handle of
    // its own, `guard`, so that the lock outlasts the stream until the
    // scratch file has taken its place; unlockScratch lets it go (-1: no lock
    // could be had on this file system). Null with errno EEXIST when the name
    // is taken or a sweep removed the new file before it was locked: try
    // another name.
    [[nodiscard]] static std::FILE* createScratch(const std::string& hostPath,
                                                  const std::string& likeFile, int& guard);
    static void unlockScratch(int guard);
    // Removes a scratch file left by a save that died: one no program holds
    // locked, on a disk of this machine (where every program sees the lock);
    // on a network file system, whose locks may not reach other machines,
    // only one also untouched for `quietSeconds`. True when removed.
    [[nodiscard]] static bool removeAbandonedScratch(const std::string& hostPath,
                                                     double quietSeconds);

    // A file that tells others this program is alive for as long as it
    // runs: made when missing (never through a link) and locked as a
    // scratch file is, through a handle of its own that the caller keeps
    // open (closing it lets the lock go; so does the program's end, however
    // it ends). removeAbandonedScratch then takes the file for abandoned
    // only once its holder is gone. The file's time is set to now, so that
    // on a network file system it is not taken for abandoned while it is
    // held either. -1 when another program holds it, or it cannot be made.
    [[nodiscard]] static int holdAlive(const std::string& hostPath);
    // holdAlive for a file that holds nothing else: it also names where it
    // is held (this machine's host name and boot id, and the file system
    // the file was reached through), for removeAbandonedHolder.
    [[nodiscard]] static int holdAliveNamed(const std::string& hostPath);
    // Removes a holder file of holdAliveNamed that no living program holds.
    // On a disk of this machine, and on a network file system when the file
    // names this boot of this machine through the same mount (whose
    // programs all see each other's locks), its lock alone decides. On a
    // network file system a file naming another machine (or mount), whose
    // lock may not reach this one, goes only once untouched for
    // `quietSecondsElsewhere`, however long its program runs; one naming
    // nothing (an earlier version's) once untouched for `quietSeconds`.
    // True when removed.
    [[nodiscard]] static bool removeAbandonedHolder(const std::string& hostPath,
                                                    double quietSeconds,
                                                    double quietSecondsElsewhere);
    static void letGo(int handle);
    // Seconds since the file was last written (for a directory: since a
    // name in it was made or removed); -1 when it is not there.
    [[nodiscard]] static double secondsUnchanged(const std::string& hostPath);
};
