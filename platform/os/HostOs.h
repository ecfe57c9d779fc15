#pragma once
// The few host operating-system calls the DOS layer needs and the standard
// library does not offer: access rights for this user, the program's own
// executable, the process working directory, and what an error number means
// to a DOS program.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How the DOS layer treats a failed host call.
enum class HostFailure {
    None,     // no error
    ReadOnly, // the medium refuses writing (a write-protected diskette)
    Device,   // the device failed to read or write
    NoMedium, // the medium is gone (a diskette pulled out)
    Plain,    // anything else: missing file, permission, full disk
};

// One entry of a host directory as readDirectory reports it.
struct HostDirEntry {
    std::string name;
    bool directory = false; // links followed
    bool regular = false;
    std::uint64_t size = 0;  // regular files, with details
    bool writable = false;   // regular files, with details
    bool executable = false; // regular files, with details: any execute bit
};

// Who a directory is and when its entries last changed; settled when that
// change lies far enough in the past that any later one must carry a later
// time, so an equal stamp means an unchanged directory (never on a network
// file system, where this machine may see old times).
struct DirectoryStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t modified = 0, changed = 0; // nanoseconds
    bool settled = false;
    bool operator==(const DirectoryStamp& other) const {
        return device == other.device && inode == other.inode && modified == other.modified &&
               changed == other.changed;
    }
};

// Who a regular file is, its size and when it was last written or had its
// entry changed (nanoseconds of the host's clock): any write, replacement,
// rename over it or change of its times gives another stamp, except a
// second write within the same tick of the file system's clock, which the
// caller must rule out by the times (see lastChange).
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;
    std::int64_t lastChange() const { return modified > changed ? modified : changed; }
    bool operator==(const FileStamp&) const = default;
};

class HostOs {
  public:
    // The entries of a directory but "." and "..", in the order the system
    // lists them; entries whose type cannot be learnt (broken links) are
    // left out. Types come from the listing itself, so only links are
    // looked up; with details, each regular file costs one stat, relative
    // to the open directory (size and the owner's write bit, as writable()
    // reads it). False when the directory cannot be read.
    [[nodiscard]] static bool readDirectory(const std::string& hostDir, bool details,
                                            std::vector<HostDirEntry>& entries);
    // The stamp of a directory (links followed). False when there is none.
    [[nodiscard]] static bool directoryStamp(const std::string& hostDir, DirectoryStamp& stamp);
    // The stamp of a regular file (links followed), in one look. False when
    // it is not there or not a regular file.
    [[nodiscard]] static bool fileStamp(const std::string& hostPath, FileStamp& stamp);
    // The host's clock, nanoseconds since 1970, as file times are given.
    static std::int64_t clockNow();
    // True when the owner's write bit is set: what DOS shows as the
    // read-only attribute being clear, whoever runs the program.
    static bool writable(const std::string& hostPath);
    // Makes a directory (rights 0777 less the umask) that must not exist yet;
    // removes an empty directory. False on failure.
    [[nodiscard]] static bool makeDirectory(const std::string& hostPath);
    [[nodiscard]] static bool removeDirectory(const std::string& hostPath);
    // Host path of the running executable, empty if unknown.
    static std::string executablePath();
    // The process working directory, empty if unknown.
    static std::string workingDirectory();
    // Maps the memory's pages for writing now, in one call, rather than one
    // fault at a time as they are first written, which costs several times
    // as much on a busy or virtual machine. Where the system cannot, the
    // pages come as before.
    static void mapNow(void* start, std::size_t bytes);
    // The error number of the last failed host call.
    static int lastError();
    static void clearError();
    static HostFailure classify(int errorNumber);
};
