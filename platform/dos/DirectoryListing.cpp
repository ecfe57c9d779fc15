#include "platform/dos/DirectoryListing.h"

#include "platform/dos/Dos.h"
#include "platform/dos/DriveTable.h"
#include "platform/dos/ShortNames.h"
#include "platform/host/os/HostOs.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace {

bool describe(const fs::directory_entry& item, bool details, DirectoryEntry& entry) {
    std::error_code ec;
    const fs::file_status status = item.status(ec); // follows links; broken ones fail
    if (ec) return false;
    const bool hidden = !entry.hostName.empty() && entry.hostName[0] == '.';
    if (fs::is_directory(status)) {
        entry.attribute = AttrDirectory;
    } else if (fs::is_regular_file(status)) {
        entry.attribute = AttrArchive;
        if (details) {
            const std::uintmax_t size = item.file_size(ec);
            constexpr std::uintmax_t most = std::numeric_limits<std::uint32_t>::max();
            entry.size = ec ? 0 : static_cast<std::uint32_t>(std::min(size, most));
            if (!HostOs::writable(item.path().string())) entry.attribute |= AttrReadOnly;
        }
    } else {
        return false;
    }
    if (hidden && details) entry.attribute |= AttrHidden;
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
        // The common case needs no listing unless a case twin might exist.
        const std::string upper = ShortNames::upper(hostName);
        if (upper == hostName) return upper;
    }
    std::vector<DirectoryEntry> entries;
    if (read(hostDir, entries, false))
        for (const DirectoryEntry& entry : entries)
            if (entry.hostName == hostName) return entry.dosName;
    return ShortNames::upper(hostName);
}
