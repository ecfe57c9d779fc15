/*
 * Answers a find request by collecting every match at once into the DosFind, which next then hands
 * out one by one. The caller's DosFind carries the whole state of the search, so first must fill
 * it before next is called. Later changes on disk do not show in a running search.
 */
#include "platform/dos/DirectorySearch.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/DosWildcard.h"
#include "platform/os/HostOs.h"

#include <algorithm>

namespace {

void add(DosFind& find, const std::string& name, std::uint8_t attribute, std::uint32_t size,
         bool executable = false) {
    // The four lists run in parallel: next reads them all with one index, so each match must add
    // to every list.
    find.names.push_back(name);
    find.executables.push_back(executable);
    find.attributes.push_back(attribute);
    find.sizes.push_back(size);
}

} // namespace

bool DirectorySearch::maskAdmits(int attributeMask, std::uint8_t attribute) {
    const int special = AttrHidden | AttrSystem | AttrDirectory;
    // A hidden directory searched with only AttrDirectory in the mask leaves AttrHidden over and
    // is refused. Read-only and archive bits never count.
    return (attribute & special & ~attributeMask) == 0;
}

bool DirectorySearch::first(const std::string& pattern, int attributeMask, DosFind& find,
                            bool details) {
    find = DosFind{};
    std::string dirPath, namePattern;
    if (!DosPathResolver::splitName(pattern, dirPath, namePattern)) return false;
    const ResolvedPath dir = DosPathResolver::resolveOrRaise(dirPath);
    if (!dir.ready) return false;
    std::vector<DirectoryEntry> entries;
    if (namePattern.empty() || !dir.found()) return false;
    // Cleared first so that an error left by an earlier host call is not taken for this one's.
    HostOs::clearError();
    if (!DirectoryListing::read(dir.host, entries, details)) {
        // A directory that cannot be read is not an empty one: a device
        // fault is told as DOS tells it, by its critical error.
        CriticalErrors::raiseForHostError(dir.drive, HostOs::lastError(), false);
        return false;
    }
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        return a.dosName < b.dosName;
    });
    if (!dir.parts.empty()) {
        for (const char* dots : {".", ".."})
            if (maskAdmits(attributeMask, AttrDirectory) && DosWildcard::matches(namePattern, dots))
                add(find, dots, AttrDirectory, 0);
    }
    for (const DirectoryEntry& entry : entries)
        if (maskAdmits(attributeMask, entry.attribute) &&
            DosWildcard::matches(namePattern, entry.dosName))
            add(find, entry.dosName, entry.attribute, entry.size, entry.executable);
    // Loads the first match into the result fields, or returns false when nothing matched.
    return next(find);
}

bool DirectorySearch::next(DosFind& find) {
    // At the end the fields keep the last match.
    if (find.next >= find.names.size()) return false;
    find.name = find.names[find.next];
    find.attribute = find.attributes[find.next];
    find.size = find.sizes[find.next];
    find.executable = find.executables[find.next];
    ++find.next;
    return true;
}
