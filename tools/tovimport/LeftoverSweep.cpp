#include "tools/tovimport/LeftoverSweep.h"

#include "core/DeskFiles.h"
#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The file name a page button's path ends in.
std::string lastName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return ShortNames::upper(cut == std::string::npos ? path : path.substr(cut + 1));
}

} // namespace

// Files earlier runs made for entries that got no button: named after one
// of this run's entries, with the bytes it would give them, named by no
// record and by no button of the pages this run read.
void LeftoverSweep::files() {
    // Only files the directory held at the start can be left over: a desk
    // that held no icon, batch file or script (a first import) is done.
    if (!session_.files.anyListed()) return;
    std::set<std::string> named, referenced;
    for (const auto& [key, item] : session_.ledger.items)
        named.insert(item.name);
    for (const auto& [file, p] : session_.pages)
        for (int i = 0; i <= p->lastIndex(); ++i)
            for (const std::string* field : {&p->entries()[i].icon, &p->entries()[i].program}) {
                const std::string name = session_.folder.nameIn(*field);
                if (!name.empty()) referenced.insert(ShortNames::upper(name));
            }
    const int removed = session_.files.sweep(named, referenced);
    if (removed > 0)
        session_.say("removed", std::to_string(removed) + " files left by earlier runs");
}

// Page files that no page of the desk shows and that hold nothing but
// buttons this import made (or nothing): what a run cut off between a new
// page and the page showing it left behind. Pages are walked only when
// such a file is there.
void LeftoverSweep::orphanPages() {
    std::set<std::string> known;
    for (const auto& [key, p] : session_.ledger.pages)
        known.insert(lastName(p.file));
    known.insert(ShortNames::upper(DeskFiles::rootPage));
    std::vector<std::string> candidates;
    for (const std::string& name : session_.folder.listed())
        if (PageFile::isPageFileName(name) && !known.count(name) && session_.folder.has(name))
            candidates.push_back(name);
    if (candidates.empty()) return;
    std::set<std::string> reachable{ShortNames::upper(DeskFiles::rootPage)};
    std::vector<std::string> walk{DeskFiles::rootPage};
    while (!walk.empty()) {
        const std::string name = walk.back();
        walk.pop_back();
        PageFile p;
        // A page that cannot be read leads nowhere.
        if (session_.folder.has(name)) (void)p.read(session_.desk, session_.folder.pathOf(name));
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (p.entries()[i].isPage && PageFile::isPageFileName(p.entries()[i].path) &&
                reachable.insert(lastName(p.entries()[i].path)).second)
                walk.push_back(lastName(p.entries()[i].path));
    }
    int removed = 0;
    for (const std::string& name : candidates) {
        if (reachable.count(name)) continue;
        PageFile p;
        // One that cannot be read may hold anything: it stays.
        if (!p.read(session_.desk, session_.folder.pathOf(name)) &&
            Dos::exists(session_.folder.pathOf(name)))
            continue;
        bool ours = true;
        for (int i = 0; i <= p.lastIndex() && ours; ++i) {
            const ButtonEntry& e = p.entries()[i];
            ours =
                e.isPage || std::any_of(session_.ledger.items.begin(), session_.ledger.items.end(),
                                        [&](const auto& item) {
                                            return ImportLedger::sameFields(item.second.fields, e);
                                        });
        }
        if (ours && Dos::remove(session_.folder.pathOf(name))) {
            session_.folder.removed(name);
            ++removed;
        }
    }
    if (removed > 0) session_.say("removed", std::to_string(removed) + " pages no page shows");
}
