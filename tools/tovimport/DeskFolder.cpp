/*
 * Keeps the names in one folder as a lookup that open fills from the disk, and answers from it
 * whether a name is in use, how it is really spelled and which page name is free. open has to come
 * first; after it, added and removed only bring the lookup in step with what the caller did and
 * touch no file.
 */
#include "tools/tovimport/DeskFolder.h"

#include "platform/dos/DirectoryListing.h"
#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"
#include "platform/dos/UniqueNames.h"

DeskFolder::~DeskFolder() {
    if (held_) (void)Dos::holdDirectory(deskDir_, false);
}

bool DeskFolder::open(const std::string& deskDir) {
    deskDir_ = deskDir;
    hostDir_ = Dos::hostPath(deskDir_);
    while (hostDir_.size() > 1 && hostDir_.back() == '/')
        hostDir_.pop_back();
    std::vector<DirectoryEntry> entries;
    if (hostDir_.empty() || !DirectoryListing::read(hostDir_, entries, false)) return false;
    for (const DirectoryEntry& e : entries) {
        const std::string upper = ShortNames::upper(e.hostName);
        // Each entry goes in under its DOS name and its upper-case host name, so either one finds
        // it and counts as in use.
        taken_.insert(e.dosName);
        taken_.insert(upper);
        hostOf_.emplace(e.dosName, e.hostName);
        hostOf_.emplace(upper, e.hostName);
        if (!(e.attribute & AttrDirectory)) listed_.push_back(e.dosName);
    }
    // A hold that fails does not fail open; held_ tells the destructor whether there is one to
    // release.
    held_ = Dos::holdDirectory(deskDir_, true);
    return true;
}

bool DeskFolder::has(const std::string& name) const {
    return taken_.count(ShortNames::upper(name)) != 0;
}

std::string DeskFolder::pathOf(const std::string& name) const {
    auto known = hostOf_.find(ShortNames::upper(name));
    return deskDir_ + (known == hostOf_.end() ? name : known->second);
}

std::string DeskFolder::hostPathOf(const std::string& name) const {
    auto known = hostOf_.find(ShortNames::upper(name));
    return hostDir_ + "/" + (known == hostOf_.end() ? name : known->second);
}

std::string DeskFolder::nameIn(const std::string& path) const {
    // With deskDir_ "C:\DESK\", "c:\desk\A.PF" gives "A.PF", while the folder itself or a path
    // into a subfolder gives an empty string.
    if (path.size() <= deskDir_.size() ||
        !ShortNames::sameIgnoringCase(path.substr(0, deskDir_.size()), deskDir_))
        return {};
    const std::string rest = path.substr(deskDir_.size());
    return rest.find_first_of("\\/:") == std::string::npos ? rest : std::string();
}

void DeskFolder::added(const std::string& name) {
    const std::string upper = ShortNames::upper(name);
    if (taken_.insert(upper).second) hostOf_.emplace(upper, name);
}

void DeskFolder::removed(const std::string& name) {
    auto known = hostOf_.find(ShortNames::upper(name));
    if (known == hostOf_.end()) return;
    // A copy, because the loop erases the entry it comes from and goes on comparing with it.
    const std::string host = known->second;
    for (auto it = hostOf_.begin(); it != hostOf_.end();)
        if (it->second == host) {
            taken_.erase(it->first);
            it = hostOf_.erase(it);
        } else {
            ++it;
        }
}

// Nothing is reserved here: the name counts as in use once added is called with it. Empty when no
// suffix is found.
std::string DeskFolder::freePageName() const {
    const std::string suffix = UniqueNames::firstFree("PF-", taken_);
    return suffix.empty() ? std::string() : "PF-" + suffix;
}
