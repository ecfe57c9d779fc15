#include "platform/dos/DirectoryListing.h"

#include "platform/dos/Dos.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DriveTable.h"
#include "platform/dos/ListingCache.h"
#include "platform/dos/ShortNames.h"
#include "platform/os/FileSystem.h"
#include "platform/os/HostOs.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

namespace {

FileSystem& files() {
    return DosMachine::installed().files();
}

// Only regular files and directories are shown; a file's size is cut to what
// DOS can tell.
bool describe(const HostDirEntry& item, bool details, DirectoryEntry& entry) {
    entry.hostName = item.name;
    if (item.directory) {
        entry.attribute = AttrDirectory;
    } else if (item.regular) {
        entry.attribute = AttrArchive;
        if (details) {
            constexpr std::uint64_t most = std::numeric_limits<std::uint32_t>::max();
            entry.size = static_cast<std::uint32_t>(std::min(item.size, most));
            if (!item.writable) entry.attribute |= AttrReadOnly;
            entry.executable = item.executable;
        }
    } else {
        return false;
    }
    if (!item.name.empty() && item.name[0] == '.') entry.attribute |= AttrHidden;
    return true;
}

using CachedNames = ListingCache::Names;
constexpr std::size_t cachedDirectories = ListingCache::directories;

// The listings of the machine the program's top installed.
ListingCache& listings() {
    return DosMachine::installed().listings();
}

std::deque<CachedNames>& nameCache() {
    return listings().names;
}

bool& held() {
    return listings().held;
}

std::vector<std::string>& heldDirectories() {
    return listings().heldDirectories;
}

unsigned& stretch() {
    return listings().stretch;
}

std::unordered_map<std::string, std::size_t>& readings() {
    return listings().readings;
}

// Every reading of a host directory goes through here, and is counted.
bool readHostDirectory(const std::string& hostDir, bool details, std::vector<HostDirEntry>& items) {
    ++readings()[hostDir];
    return files().readDirectory(hostDir, details, items);
}

// The entries DOS lists, in the order the host gave them.
bool readListed(const std::string& hostDir, std::vector<DirectoryEntry>& entries, bool details) {
    entries.clear();
    std::vector<HostDirEntry> items;
    if (!readHostDirectory(hostDir, details, items)) return false;
    entries.reserve(items.size());
    for (const HostDirEntry& item : items) {
        DirectoryEntry entry;
        if (describe(item, details, entry)) entries.push_back(std::move(entry));
    }
    return true;
}

// Each with the DOS name it shows under, then sorted by host name. Short
// names are numbered in the order the host lists the directory, as DOSBox
// numbers them, so they are given before the sort.
void nameEntries(std::vector<DirectoryEntry>& entries) {
    std::vector<std::string> hostNames;
    hostNames.reserve(entries.size());
    for (const DirectoryEntry& entry : entries)
        hostNames.push_back(entry.hostName);
    const std::vector<std::string> dosNames = ShortNames::assign(hostNames);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].dosName = dosNames[i];
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        return a.hostName < b.hostName;
    });
}

bool readEntries(const std::string& hostDir, std::vector<DirectoryEntry>& entries, bool details) {
    if (!readListed(hostDir, entries, details)) return false;
    nameEntries(entries);
    return true;
}

// The names of a directory, from the cache while the directory has not
// changed since it was read. A directory changed within the last moments is
// read afresh every time: a second change in the same tick of the file
// system's clock would leave its stamp as it was.
// The kept listing of a directory, when it still stands for the directory.
CachedNames* keptNames(const std::string& hostDir, DirectoryStamp& stamp, bool& stamped) {
    std::deque<CachedNames>& cache = nameCache();
    stamped = files().directoryStamp(hostDir, stamp);
    auto known = std::find_if(cache.begin(), cache.end(),
                              [&](const CachedNames& c) { return c.hostDir == hostDir; });
    if (known == cache.end()) return nullptr;
    if (stamped && (stamp.settled || held()) && known->stamp == stamp) return &*known;
    cache.erase(known);
    return nullptr;
}

// A listing read afresh, kept while it may stand for the directory.
CachedNames& keep(CachedNames fresh, const std::string& hostDir, const DirectoryStamp& stamp,
                  bool stamped) {
    fresh.stamp = stamp;
    if (stamped && (stamp.settled || held())) fresh.hostDir = hostDir; // else never found again
    std::deque<CachedNames>& cache = nameCache();
    if (cache.size() == cachedDirectories) cache.pop_back();
    cache.push_front(std::move(fresh));
    return cache.front();
}

const std::vector<DirectoryEntry>* names(const std::string& hostDir) {
    DirectoryStamp stamp;
    bool stamped = false;
    if (CachedNames* kept = keptNames(hostDir, stamp, stamped)) {
        if (!kept->named) nameEntries(kept->entries);
        kept->named = true;
        return &kept->entries;
    }
    CachedNames fresh;
    if (!readEntries(hostDir, fresh.entries, false)) return nullptr;
    fresh.named = true;
    return &keep(std::move(fresh), hostDir, stamp, stamped).entries;
}

// The names of the directory other than `name` that equal it but for case.
// A kept listing answers at once; else the names alone are read, without
// the short names a whole listing works out. False when the directory
// cannot be read.
bool caseTwins(const std::string& hostDir, const std::string& name,
               std::vector<std::string>& twins) {
    const auto twin = [&](const std::string& other) {
        return other != name && ShortNames::sameIgnoringCase(other, name);
    };
    const std::vector<std::string>& own = heldDirectories();
    if (std::find(own.begin(), own.end(), hostDir) != own.end()) return true;
    DirectoryStamp stamp;
    bool stamped = false;
    const CachedNames* kept = keptNames(hostDir, stamp, stamped);
    if (!kept && held()) {
        // The names alone, kept for the next name looked up here.
        CachedNames fresh;
        if (!readListed(hostDir, fresh.entries, false)) return false;
        kept = &keep(std::move(fresh), hostDir, stamp, stamped);
    }
    if (kept) {
        for (const DirectoryEntry& entry : kept->entries)
            if (twin(entry.hostName)) twins.push_back(entry.hostName);
        return true;
    }
    std::vector<HostDirEntry> items;
    if (!readHostDirectory(hostDir, false, items)) return false;
    for (const HostDirEntry& item : items)
        if ((item.directory || item.regular) && twin(item.name)) twins.push_back(item.name);
    return true;
}

} // namespace

std::size_t DirectoryListing::readingsOf(const std::string& hostDir) {
    const auto known = readings().find(hostDir);
    return known == readings().end() ? 0 : known->second;
}

void DirectoryListing::hold(bool on) {
    held() = on;
    if (!on) forgetHeld();
}

unsigned DirectoryListing::startLookupGeneration() {
    return held() ? stretch() : 0;
}

void DirectoryListing::endStretch() {
    if (++stretch() == 0) stretch() = 1;
}

void DirectoryListing::holdDirectory(const std::string& hostDir, bool on) {
    std::vector<std::string>& own = heldDirectories();
    std::erase(own, hostDir);
    if (on) own.push_back(hostDir);
}

void DirectoryListing::forgetHeld() {
    endStretch();
    std::deque<CachedNames>& cache = nameCache();
    std::erase_if(cache, [](const CachedNames& c) { return !c.stamp.settled; });
}

bool DirectoryListing::read(const std::string& hostDir, std::vector<DirectoryEntry>& entries,
                            bool details) {
    if (details) return readEntries(hostDir, entries, true);
    const std::vector<DirectoryEntry>* listed = names(hostDir);
    if (!listed) {
        entries.clear();
        return false;
    }
    entries = *listed;
    return true;
}

bool DirectoryListing::forEachHostName(const std::string& hostDir,
                                       const std::function<void(const std::string&)>& each) {
    DirectoryStamp stamp;
    bool stamped = false;
    const CachedNames* kept = keptNames(hostDir, stamp, stamped);
    if (!kept) {
        CachedNames fresh;
        if (!readListed(hostDir, fresh.entries, false)) return false;
        kept = &keep(std::move(fresh), hostDir, stamp, stamped);
    }
    for (const DirectoryEntry& entry : kept->entries)
        each(entry.hostName);
    return true;
}

std::string DirectoryListing::resolve(const std::string& hostDir, const std::string& name,
                                      int& unreadable) {
    if (name.empty()) return {};
    HostOs::clearError();
    const PathKind kind = files().kind(DriveTable::join(hostDir, {name}));
    if (kind == PathKind::Unknown) unreadable = HostOs::lastError();
    if (kind != PathKind::Missing && kind != PathKind::Unknown) return name;
    return resolveOtherCase(hostDir, name, unreadable);
}

std::string DirectoryListing::resolveOtherCase(const std::string& hostDir, const std::string& name,
                                               int& unreadable) {
    if (name.empty()) return {};
    // Made-up short names all carry a '~': any other name can only be found
    // as a name equal but for case, and when there is one such name, it is
    // the answer. Only the rare rest needs the whole listing.
    HostOs::clearError();
    if (name.find('~') == std::string::npos) {
        std::vector<std::string> twins;
        if (!caseTwins(hostDir, name, twins)) {
            unreadable = HostOs::lastError();
            return {};
        }
        if (twins.empty()) return {};
        if (twins.size() == 1) return twins.front();
    }
    const std::vector<DirectoryEntry>* listed = names(hostDir);
    if (!listed) {
        unreadable = HostOs::lastError();
        return {};
    }
    const std::vector<DirectoryEntry>& entries = *listed;
    const std::string wanted = ShortNames::upper(name);
    const DirectoryEntry* caseMatch = nullptr;
    for (const DirectoryEntry& entry : entries) {
        const bool sameName = ShortNames::sameIgnoringCase(entry.hostName, name);
        // Of several names differing only in case, the one DOS shows under
        // this name wins.
        if (sameName && entry.dosName == wanted) return entry.hostName;
        if (sameName && !caseMatch) caseMatch = &entry;
    }
    if (caseMatch) return caseMatch->hostName;
    for (const DirectoryEntry& entry : entries)
        if (entry.dosName == wanted) return entry.hostName;
    return {};
}

std::string DirectoryListing::dosDirectory(const std::string& root,
                                           const std::vector<std::string>& parts) {
    std::string directory;
    std::string host = root;
    for (const std::string& part : parts) {
        directory += "\\" + dosName(host, part);
        host = DriveTable::join(host, {part});
    }
    return directory.empty() ? "\\" : directory;
}

std::string DirectoryListing::dosName(const std::string& hostDir, const std::string& hostName) {
    if (ShortNames::keepsItsName(hostName) && hostName.find('~') == std::string::npos) {
        // The common case needs no listing unless a case twin exists: only
        // a twin listed before it, or a made-up name, could show under the
        // same name, and made-up names carry a tilde.
        const std::string upper = ShortNames::upper(hostName);
        std::vector<std::string> twins;
        if (upper == hostName || (caseTwins(hostDir, hostName, twins) && twins.empty()))
            return upper;
    }
    if (const std::vector<DirectoryEntry>* listed = names(hostDir))
        for (const DirectoryEntry& entry : *listed)
            if (entry.hostName == hostName) return entry.dosName;
    return ShortNames::upper(hostName);
}
