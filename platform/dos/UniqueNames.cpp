/*
 * Turns a pattern into a name that is free in its directory: fill checks the pattern and reads the
 * directory once into a set of taken names, then firstFree counts through the suffixes against
 * that set. The pattern changes only on success, and no file is created here, so the name is free
 * only as of that reading.
 */
#include "platform/dos/UniqueNames.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/ShortNames.h"
#include "platform/os/HostOs.h"

#include <vector>

std::string UniqueNames::firstFree(const std::string& head, const std::set<std::string>& taken) {
    const std::string upperHead = ShortNames::upper(head);
    std::string suffix = "AA.AAA";
    constexpr std::size_t letters[] = {5, 4, 3, 1, 0}; // last letter first
    for (;;) {
        if (!taken.count(upperHead + suffix)) return suffix;
        std::size_t i = 0;
        // Each Z goes back to A and carries to the letter on its left, passing over the point at
        // index 2: AA.AZZ is followed by AA.BAA, and AA.ZZZ by AB.AAA.
        while (i < std::size(letters) && suffix[letters[i]] == 'Z')
            suffix[letters[i++]] = 'A';
        if (i == std::size(letters)) return {};
        ++suffix[letters[i]];
    }
}

bool UniqueNames::fill(std::string& pattern) {
    const std::string marker = "XXXXXX";
    if (pattern.size() < marker.size() ||
        pattern.compare(pattern.size() - marker.size(), marker.size(), marker) != 0)
        return false;
    const std::string prefix = pattern.substr(0, pattern.size() - marker.size());
    std::string dirPath, head;
    if (!DosPathResolver::splitName(prefix, dirPath, head)) return false;

    const ResolvedPath dir = DosPathResolver::resolveOrRaise(dirPath);
    if (!dir.ready) return false;
    std::vector<DirectoryEntry> entries;
    if (!dir.found()) return false;
    // Cleared first so that the error raised below is not one left by an earlier call.
    HostOs::clearError();
    if (!DirectoryListing::read(dir.host, entries, false)) {
        // Names that cannot be read are not free ones: the fault is told.
        CriticalErrors::raiseForHostError(dir.drive, HostOs::lastError(), false);
        return false;
    }
    std::set<std::string> taken;
    for (const DirectoryEntry& entry : entries) {
        taken.insert(entry.dosName);
        taken.insert(ShortNames::upper(entry.hostName));
    }
    const std::string suffix = firstFree(head, taken);
    if (suffix.empty()) return false;
    pattern = prefix + suffix;
    return true;
}
