#include "platform/dos/HeldDirectories.h"

#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/SafeReplace.h"
#include "platform/os/HostFiles.h"
#include "platform/os/HostOs.h"

#include <vector>

namespace {

bool abandoned(const std::string& hostDir, const std::string& holderName, double quietSeconds) {
    const std::string holder = hostDir + "/" + holderName;
    if (HostFiles::secondsUnchanged(holder) >= 0)
        return HostFiles::removeAbandonedHolder(holder, SafeReplace::quietSecondsOnNetwork,
                                                HeldDirectories::quietSecondsElsewhere);
    return HostFiles::secondsUnchanged(hostDir) >= quietSeconds;
}

// Its regular files, then the directory; false when anything stays.
bool removeWhole(const std::string& hostDir) {
    std::vector<HostDirEntry> items;
    if (!HostOs::readDirectory(hostDir, false, items)) return false;
    for (const HostDirEntry& item : items)
        if (!item.regular) return false; // not the session's alone: left whole
    FileSystem& files = DosMachine::installed().files();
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
    std::vector<std::string> candidates;
    if (!DirectoryListing::forEachHostName(dir.host, [&](const std::string& name) {
            if (isOwn(name)) candidates.push_back(name);
        }))
        return 0;
    int removed = 0;
    for (const std::string& name : candidates) {
        const std::string host = dir.host + "/" + name;
        if (abandoned(host, holderName, quietSeconds) && removeWhole(host)) ++removed;
    }
    if (removed > 0) DirectoryListing::forgetHeld();
    return removed;
}
