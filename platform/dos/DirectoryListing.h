#pragma once
// One host directory as DOS sees it: its regular files and directories with
// their DOS names, attributes and sizes. Other host objects (sockets, pipes,
// devices, broken links) are left out.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct DirectoryEntry {
    std::string hostName;
    std::string dosName;
    std::uint8_t attribute = 0;
    std::uint32_t size = 0;
    bool executable = false; // a regular file with a host execute permission
};

class DirectoryListing {
  public:
    // Reads the directory, entries sorted by host name. With details off the
    // attributes hold only the directory and hidden bits and sizes stay 0,
    // which is all that name resolution and a list of names need, and no
    // entry but a link is looked at. False when the directory cannot be read.
    [[nodiscard]] static bool read(const std::string& hostDir, std::vector<DirectoryEntry>& entries,
                                   bool details = true);
    // Calls `each` with the host name of every entry (regular files and
    // directories), from the listing kept for name lookups when there is
    // one (as during a start), else from a reading of the names alone,
    // kept for those lookups. False when the directory cannot be read.
    [[nodiscard]] static bool forEachHostName(const std::string& hostDir,
                                              const std::function<void(const std::string&)>& each);
    // The host name a DOS name stands for in the directory: the exact name,
    // else a name equal but for case, else the entry with that DOS name.
    // Empty when there is none, or when the name or the directory could not
    // be looked at: then `unreadable` holds the host's error.
    static std::string resolve(const std::string& hostDir, const std::string& name,
                               int& unreadable);
    // The same for a name known not to be there exactly as given.
    static std::string resolveOtherCase(const std::string& hostDir, const std::string& name,
                                        int& unreadable);
    // The DOS name of a host entry of the directory; the name in upper case
    // when the entry is not there.
    static std::string dosName(const std::string& hostDir, const std::string& hostName);
    // The DOS directory ("\\GAMES\\LONGDI~1", the root "\\") of host names
    // below a drive's root, each by the DOS name its directory gives it: the
    // one walk from host names to DOS names, for our drives and DOSBox's.
    static std::string dosDirectory(const std::string& root, const std::vector<std::string>& parts);

    // While held, the listing of a directory changed a moment ago is kept
    // too while its stamp stays the same (otherwise such a directory is
    // read afresh at every lookup, since a second change within the same
    // tick of the file system's clock would leave the stamp as it was).
    // For a short stretch of lookups, such as a program's start: every
    // change made through this layer drops those listings (forgetHeld), and
    // so does the end of the hold.
    static void hold(bool on);
    static void forgetHeld();
    // A directory its program holds (under a lock of its own, its listing in
    // hand): a name looked up there that is not there exactly as spelt is
    // taken as missing, without reading the directory for the same name in
    // another case. Made for a program that creates many files of names it
    // chose from its own listing.
    static void holdDirectory(const std::string& hostDir, bool on);
    // 0 while nothing is held; otherwise a number that stays the same until
    // this layer changes something, the current directory changes or the
    // hold ends, so that what was read by name during one stretch can be
    // used again within it.
    static unsigned startLookupGeneration();
    static void endStretch();

    // How many times the host directory was read (listed) so far by this
    // layer, for whatever purpose: what a program that must not read a
    // large directory can be checked by.
    static std::size_t readingsOf(const std::string& hostDir);
};
