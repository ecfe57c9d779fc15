#include "platform/dos/DirectoryListing.h"

#include "platform/dos/Dos.h"
#include "platform/dos/DriveTable.h"
#include "platform/dos/ShortNames.h"
#include "platform/os/HostOs.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace {

// Without details the type the directory itself records is enough, so no
// entry but a link has to be examined: name resolution lists whole
// directories, and a stat of every file made that slow in a large one.
bool describe(const fs::directory_entry& item, bool details, DirectoryEntry& entry) {
    std::error_code ec;
    bool directory = false, regular = false;
    fs::file_status status;
    if (details) {
        status = item.status(ec); // follows links; broken ones fail
        if (ec) return false;
        directory = fs::is_directory(status);
        regular = fs::is_regular_file(status);
    } else {
        directory = item.is_directory(ec); // links are followed here too
        regular = !directory && item.is_regular_file(ec);
    }
    const bool hidden = !entry.hostName.empty() && entry.hostName[0] == '.';
    if (directory) {
        entry.attribute = AttrDirectory;
    } else if (regular) {
        entry.attribute = AttrArchive;
        if (details) {
            const std::uintmax_t size = item.file_size(ec);
            constexpr std::uintmax_t most = std::numeric_limits<std::uint32_t>::max();
            entry.size = ec ? 0 : static_cast<std::uint32_t>(std::min(size, most));
            if (!HostOs::writable(item.path().string())) entry.attribute |= AttrReadOnly;
            constexpr fs::perms run =
                fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
            entry.executable = (status.permissions() & run) != fs::perms::none;
        }
    } else {
        return false;
    }
    if (hidden && details) entry.attribute |= AttrHidden;
    return true;
}

// The entries of the directory other than `name` whose names equal it but
// for case; only names are read. False when the directory cannot be read.
bool caseTwins(const std::string& hostDir, const std::string& name,
               std::vector<fs::directory_entry>& twins) {
    std::error_code ec;
    fs::directory_iterator it(hostDir, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        const std::string other = it->path().filename().string();
        if (other != name && ShortNames::sameIgnoringCase(other, name)) twins.push_back(*it);
    }
    return true;
}

} // namespace

bool DirectoryListing::read(const std::string& hostDir, std::vector<DirectoryEntry>& entries,
                            bool details) {
    entries.clear();
    std::error_code ec;
    fs::directory_iterator it(hostDir, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        DirectoryEntry entry;
        entry.hostName = it->path().filename().string();
        if (describe(*it, details, entry)) entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
        return a.hostName < b.hostName;
    });
    std::vector<std::string> hostNames;
    for (const DirectoryEntry& entry : entries)
        hostNames.push_back(entry.hostName);
    const std::vector<std::string> dosNames = ShortNames::assign(hostNames);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].dosName = dosNames[i];
    return true;
}

std::string DirectoryListing::resolve(const std::string& hostDir, const std::string& name) {
    if (name.empty()) return {};
    std::error_code ec;
    if (fs::exists(fs::path(DriveTable::join(hostDir, {name})), ec)) return name;
    // Made-up short names all carry a '~': any other name can only be found
    // as a name equal but for case, and when there is one such name, it is
    // the answer. Only the rare rest needs the whole listing.
    if (name.find('~') == std::string::npos) {
        std::vector<fs::directory_entry> twins;
        if (!caseTwins(hostDir, name, twins)) return {};
        if (twins.empty()) return {};
        DirectoryEntry only;
        only.hostName = twins.front().path().filename().string();
        if (twins.size() == 1 && describe(twins.front(), false, only)) return only.hostName;
    }
    std::vector<DirectoryEntry> entries;
    if (!read(hostDir, entries, false)) return {};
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

std::string DirectoryListing::dosName(const std::string& hostDir, const std::string& hostName) {
    if (ShortNames::isValid(hostName)) {
        // The common case needs no listing unless a case twin exists.
        const std::string upper = ShortNames::upper(hostName);
        std::vector<fs::directory_entry> twins;
        if (upper == hostName || (caseTwins(hostDir, hostName, twins) && twins.empty()))
            return upper;
    }
    std::vector<DirectoryEntry> entries;
    if (read(hostDir, entries, false))
        for (const DirectoryEntry& entry : entries)
            if (entry.hostName == hostName) return entry.dosName;
    return ShortNames::upper(hostName);
}
