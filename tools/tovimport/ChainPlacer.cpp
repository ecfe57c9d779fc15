#include "tools/tovimport/ChainPlacer.h"

#include "core/Capacity.h"
#include "platform/dos/ShortNames.h"
#include "tools/tovimport/GenericIcons.h"

#include <algorithm>
#include <cstdlib>

// A page button to a page file on the parent page, at the grid place asked
// for when no button lies there, else at the first free one (-1: the first
// free one); the ledger knows it under the key unless that is empty.
bool ChainPlacer::linkPage(const std::string& parent, const std::string& key,
                           const std::string& title, const std::string& file, int slot) {
    PageFile& p = session_.page(parent);
    if (p.lastIndex() >= session_.pageSize - 1) return false;
    const int place = freeSlot(p, slot);
    const std::string icon = session_.deskDir + GenericIcons::page;
    p.last();
    if (!p.add(PageFile::gridX(place), PageFile::gridY(place), title, file, "",
               icon.size() <= Capacity::icon ? icon : "", "", "", 1, 0, 0, 0))
        return false;
    session_.dirty[parent] = true;
    if (!key.empty()) session_.ledger.pages[key] = ImportLedger::Page{file, parent};
    return true;
}

// A new page file and its page button on the parent page, at the grid place
// given when free (the first free one when -1).
std::string ChainPlacer::newPage(const std::string& parent, const std::string& key,
                                 const std::string& title, int slot) {
    const std::string name = session_.folder.freePageName();
    const std::string file = session_.deskDir + name;
    if (name.empty() || file.size() > Capacity::path || !linkPage(parent, key, title, file, slot))
        return {};
    // Written with the others at the end, before the page that shows it.
    session_.folder.added(name);
    session_.pages[file] = std::make_unique<PageFile>();
    session_.dirty[file] = true;
    session_.newPages.push_back(file);
    return file;
}

// The page of a page button made earlier (found by its file, whatever the
// user retitled it), else one of that title already on the parent page;
// empty when there is none.
std::string ChainPlacer::existingPage(const std::string& parent, const std::string& key,
                                      const std::string& title) {
    PageFile& p = session_.page(parent);
    if (auto known = session_.ledger.pages.find(key); known != session_.ledger.pages.end())
        if (ImportSession::pageButtonIndex(p, known->second.file) >= 0 &&
            session_.exists(known->second.file))
            return known->second.file;
    // A page the list knows under another key is not this one's, whatever
    // its title (two runs of letters can share one).
    // Nor is a page of the user's buttons a run of letters had before it was laid out again.
    const auto other = [&](const std::string& file) {
        return session_.keptPages.count(ShortNames::upper(file)) ||
               std::any_of(session_.ledger.pages.begin(), session_.ledger.pages.end(),
                           [&](const auto& known) {
                               return known.first != key &&
                                      ImportSession::samePath(known.second.file, file);
                           });
    };
    for (int i = 0; i <= p.lastIndex(); ++i) {
        const ButtonEntry& e = p.entries()[i];
        if (e.isPage && e.title == title && !e.path.empty() && !other(e.path)) {
            session_.ledger.pages[key] = ImportLedger::Page{e.path, parent};
            return e.path;
        }
    }
    return {};
}

// The page, made when there is none yet.
std::string ChainPlacer::subpage(const std::string& parent, const std::string& key,
                                 const std::string& title) {
    const std::string found = existingPage(parent, key, title);
    return found.empty() ? newPage(parent, key, title, -1) : found;
}

PageChain ChainPlacer::chainFrom(const std::string& key, const std::string& first, int level) {
    PageChain chain{key, {first}, level, {}, {}};
    for (int n = 1; n < 8; ++n) {
        const std::string moreKey = key + "#" + std::to_string(n);
        PageFile& last = session_.page(chain.files.back());
        auto more = session_.ledger.pages.find(moreKey);
        if (more != session_.ledger.pages.end() &&
            ImportSession::samePath(more->second.parent, chain.files.back()) &&
            ImportSession::pageButtonIndex(last, more->second.file) >= 0) {
            chain.files.push_back(more->second.file);
            continue;
        }
        // A "More" page the list does not know (a run cut off before it
        // saved the list) is taken over.
        const ButtonEntry& tail = last.entries()[session_.pageSize - 1];
        if (last.lastIndex() < session_.pageSize - 1 || !tail.isPage ||
            tail.title != PageChain::moreTitle || tail.path.empty())
            break;
        session_.ledger.pages[moreKey] = ImportLedger::Page{tail.path, chain.files.back()};
        chain.files.push_back(tail.path);
    }
    return chain;
}

// A "More" page button in the 20th place of the chain's last page.
bool ChainPlacer::extend(PageChain& chain) {
    if (!chain.reuse.empty()) return linkReused(chain);
    const std::string last = chain.files.back();
    const std::string key = chain.key + "#" + std::to_string(chain.files.size());
    const std::string file = newPage(last, key, PageChain::moreTitle, session_.pageSize - 1);
    if (file.empty()) return false;
    chain.files.push_back(file);
    return true;
}

// A full last page whose 20th button is one of ours, as we left it: that
// button moves on to a new page, and "More" takes its place.
bool ChainPlacer::makeRoom(PageChain& chain) {
    const std::string last = chain.files.back();
    PageFile& p = session_.page(last);
    const ButtonEntry moved = p.entries()[session_.pageSize - 1];
    auto ours = std::find_if(session_.ledger.items.begin(), session_.ledger.items.end(),
                             [&](const auto& item) {
                                 return ImportSession::samePath(item.second.page, last) &&
                                        ImportLedger::sameFields(item.second.fields, moved);
                             });
    if (ours == session_.ledger.items.end()) return false;
    p.last();
    if (!p.removeCurrent(session_.desk)) return false;
    session_.dirty[last] = true;
    if (!extend(chain)) return false;
    PageFile& next = session_.page(chain.files.back());
    next.last();
    // The next page is new or has room: a refusal leaves the button taken
    // off its page, which the page's save would lose.
    if (!next.add(PageFile::gridX(0), PageFile::gridY(0), moved.title, moved.path, moved.program,
                  moved.icon, moved.password, moved.key, moved.isPage, moved.waitAfter,
                  moved.askVariables, moved.isBatchFile))
        return false;
    session_.dirty[chain.files.back()] = true;
    ours->second.page = chain.files.back();
    return true;
}

bool ChainPlacer::place(PageChain& chain, const ButtonEntry& f, int remaining,
                        std::string& placed) {
    if (!ensure(chain)) return false;
    for (int guard = 0; guard < 8; ++guard) {
        const std::string file = chain.files.back();
        const int level = chain.firstLevel + static_cast<int>(chain.files.size()) - 1;
        PageFile& p = session_.page(file);
        const int count = p.lastIndex() + 1;
        // A page of the user's buttons still follows: the place before it is its More button's.
        const bool lastPlace =
            chain.reuse.empty() && (remaining <= 1 || level >= ChainCapacity::deepestLevel);
        if (count < session_.pageSize - 1 || (count == session_.pageSize - 1 && lastPlace)) {
            const int slot = freeSlot(p, -1);
            p.last();
            if (!p.add(PageFile::gridX(slot), PageFile::gridY(slot), f.title, f.path, f.program,
                       f.icon, f.password, f.key, f.isPage, f.waitAfter, f.askVariables,
                       f.isBatchFile))
                return false;
            session_.dirty[file] = true;
            placed = file;
            return true;
        }
        if (level >= ChainCapacity::deepestLevel) return false;
        if (!(count == session_.pageSize - 1 ? extend(chain) : makeRoom(chain))) return false;
    }
    return false;
}

ButtonEntry* ChainPlacer::find(const PageChain& chain, const ButtonEntry& fields,
                               std::string& file) {
    for (const std::string& f : chain.files) {
        PageFile& p = session_.page(f);
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (ImportLedger::sameFields(p.entries()[i], fields)) {
                file = f;
                return &p.entries()[i];
            }
    }
    return nullptr;
}

// A chain's first page, found or made (and the split page above it first),
// when its first button needs a place.
bool ChainPlacer::ensure(PageChain& chain) {
    if (!chain.files.empty()) return true;
    if (chain.up) {
        if (!ensure(*chain.up)) return false;
        chain.parent = chain.up->files.front();
    }
    const std::string first = subpage(chain.parent, chain.key, chain.title);
    if (first.empty()) return false;
    chain.files = chainFrom(chain.key, first, chain.firstLevel).files;
    return true;
}

// The grid place for a new button: the one asked for when no button lies
// there, else the first free one the page shows, in reading order (the
// next after the page's buttons, unless the user's lie elsewhere).
int ChainPlacer::freeSlot(const PageFile& p, int preferred) const {
    const int across = PageFile::gridX(1) - PageFile::gridX(0);
    const int down = PageFile::gridY(5) - PageFile::gridY(0);
    const auto taken = [&](int n) {
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (std::abs(p.entries()[i].x - PageFile::gridX(n)) < across / 2 &&
                std::abs(p.entries()[i].y - PageFile::gridY(n)) < down / 2)
                return true;
        return false;
    };
    if (preferred >= 0 && !taken(preferred)) return preferred;
    for (int n = 0; n < session_.pageSize; ++n)
        if (!taken(n)) return n;
    return preferred >= 0 ? preferred : p.lastIndex() + 1;
}

// A More button on the chain's last page to the next page of the user's
// buttons it goes on through.
bool ChainPlacer::linkReused(PageChain& chain) {
    // A page button on the deepest level opens nothing.
    if (chain.firstLevel + static_cast<int>(chain.files.size()) - 1 >= ChainCapacity::deepestLevel)
        return false;
    const std::string file = chain.reuse.front();
    if (!linkPage(chain.files.back(), chain.key + "#" + std::to_string(chain.files.size()),
                  PageChain::moreTitle, file, session_.pageSize - 1))
        return false;
    chain.files.push_back(file);
    chain.reuse.pop_front();
    return true;
}
