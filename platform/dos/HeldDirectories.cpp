/*
 * Sweeps a directory for subdirectories left behind by programs that have ended. Names the caller
 * accepts are gathered first, then each is judged by its holder file or its quiet time, and an
 * abandoned one is emptied and removed. Directories that cannot be removed whole are not counted.
 */
#include "platform/dos/HeldDirectories.h"

#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/SafeReplace.h"
#include "platform/os/FileSystem.h"

#include <vector>

namespace {

bool abandoned(FileSystem& files, const std::string& hostDir, const std::string& holderName,
               double quietSeconds) {
    const std::string holder = hostDir + "/" + holderName;
    // A result of 0 or more means the holder file is there, and then it alone decides;
    // quietSeconds counts only without one.
    if (files.secondsUnchanged(holder) >= 0)
        return files.removeAbandonedHolder(holder, SafeReplace::quietSecondsOnNetwork,
                                           HeldDirectories::quietSecondsElsewhere);
    return files.secondsUnchanged(hostDir) >= quietSeconds;
}

// Its regular files, then the directory; false when anything stays.
bool removeWhole(FileSystem& files, const std::string& hostDir) {
    std::vector<HostDirEntry> items;
    if (!files.readDirectory(hostDir, false, items)) return false;
    // All entries are checked before the first is removed, so a directory holding a subdirectory,
    // say, loses none of its files.
    for (const HostDirEntry& item : items)
        if (!item.regular) return false; // not the session's alone: left whole
    for (const HostDirEntry& item : items)
        if (!files.remove(hostDir + "/" + item.name)) return false;
    return files.removeDirectory(hostDir);
}

} // namespace

int HeldDirectories::removeAbandoned(const std::string& directory,
                                     bool (*isOwn)(const std::string&),
                                     const std::string& holderName, double quietSeconds) {
    const ResolvedPath dir = DosPathResolver::resolve(directory.empty() ? "." : directory);
    if (!dir.found()) return 0;
    // Names are collected before anything is removed, so the listing is not changed while it is
    // being walked.
    std::vector<std::string> candidates;
    if (!DirectoryListing::forEachHostName(dir.host, [&](const std::string& name) {
            if (isOwn(name)) candidates.push_back(name);
        }))
        return 0;
    FileSystem& files = DosMachine::installed().files();
    int removed = 0;
    for (const std::string& name : candidates) {
        const std::string host = dir.host + "/" + name;
        if (abandoned(files, host, holderName, quietSeconds) && removeWhole(files, host)) ++removed;
    }
    if (removed > 0) DirectoryListing::forgetHeld();
    return removed;
}
