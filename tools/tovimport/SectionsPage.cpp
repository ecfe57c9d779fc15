#include "tools/tovimport/SectionsPage.h"

#include "core/Capacity.h"
#include "tools/options/TerminalText.h"
#include "tools/tovimport/GenericIcons.h"

#include <algorithm>
#include <cstdio>

// The page of a section that a page of the import's own chain shows,
// found by the ledger's key, else by its title; `level` the level it lies
// on. Empty when none shows it.
std::string SectionsPage::shownSection(const PageChain& top, const std::string& key,
                                       const std::string& title, int& level) {
    const auto known = session_.ledger.pages.find(key);
    for (std::size_t f = 0; f < top.files.size() && known != session_.ledger.pages.end(); ++f)
        if (ImportSession::pageButtonIndex(session_.page(top.files[f]), known->second.file) >= 0 &&
            session_.exists(known->second.file)) {
            level = top.firstLevel + 1 + static_cast<int>(f);
            session_.ledger.pages[key] = ImportLedger::Page{known->second.file, top.files[f]};
            return known->second.file;
        }
    for (std::size_t f = 0; f < top.files.size(); ++f)
        if (const std::string found = placer_.existingPage(top.files[f], key, title);
            !found.empty()) {
            level = top.firstLevel + 1 + static_cast<int>(f);
            return found;
        }
    return {};
}

// The import's page of sections holds more buttons than the desk shows: the
// page buttons of its sections and its More buttons come off, to be placed
// again in the same order; the user's buttons stay where the user has them.
// False (nothing changed) when a page of the user's buttons leaves no place
// for a More button. takenOff: section key -> its page file.
bool SectionsPage::clearSections(PageChain& top, std::map<std::string, std::string>& takenOff) {
    std::vector<std::vector<int>> off(top.files.size());
    std::map<std::string, std::string> found;
    for (std::size_t f = 0; f < top.files.size(); ++f) {
        const PageFile& p = session_.page(top.files[f]);
        int kept = 0;
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            const bool more = f + 1 < top.files.size() && e.isPage &&
                              ImportSession::samePath(e.path, top.files[f + 1]);
            auto section = session_.ledger.pages.end();
            for (auto it = session_.ledger.pages.begin();
                 e.isPage && !more && it != session_.ledger.pages.end(); ++it)
                if (it->first.starts_with(top.key + "/") && !found.count(it->first) &&
                    ImportSession::samePath(it->second.file, e.path) &&
                    ImportSession::samePath(it->second.parent, top.files[f]))
                    section = it;
            if (section != session_.ledger.pages.end())
                found[section->first] = section->second.file;
            if (more || section != session_.ledger.pages.end())
                off[f].push_back(i);
            else
                ++kept;
        }
        if (kept > session_.pageSize - 1) return false;
    }
    for (std::size_t f = 0; f < top.files.size(); ++f) {
        PageFile& p = session_.page(top.files[f]);
        for (auto i = off[f].rbegin(); i != off[f].rend(); ++i) {
            p.first();
            while (p.entryCursor() < *i)
                p.next();
            if (!p.dropCurrent()) return false; // cannot be: the index was read from the page
        }
        if (!off[f].empty()) session_.dirty[top.files[f]] = true;
    }
    for (std::size_t f = 1; f < top.files.size(); ++f) {
        session_.ledger.pages.erase(top.key + "#" + std::to_string(f));
        if (session_.page(top.files[f]).lastIndex() >= 0)
            top.reuse.push_back(top.files[f]);
        else
            session_.dropped.push_back(top.files[f]);
    }
    top.files.resize(1);
    takenOff = std::move(found);
    return true;
}

// A section's page button put on the import's page of sections, or on its
// More pages as any button goes there; a new page file for it when `file`
// is empty. `level`: the level the section's page lies on. Empty when there
// is no room.
std::string SectionsPage::placeSection(PageChain& top, const std::string& key,
                                       const std::string& title, std::string file, int remaining,
                                       int& level) {
    std::string name;
    if (file.empty()) {
        name = session_.folder.freePageName();
        file = session_.deskDir + name;
        if (name.empty() || file.size() > Capacity::path) return {};
        // Taken at once: a More page its placing makes gets another name.
        session_.folder.added(name);
    }
    const std::string icon = session_.deskDir + GenericIcons::page;
    ButtonEntry button;
    button.setFields(title, file, "", icon.size() <= Capacity::icon ? icon : "", "", "", 1, 0, 0,
                     0);
    std::string on;
    if (!placer_.place(top, button, remaining, on)) {
        if (!name.empty()) session_.folder.removed(name);
        return {};
    }
    session_.ledger.pages[key] = ImportLedger::Page{file, on};
    const auto at = std::find(top.files.begin(), top.files.end(), on);
    level = top.firstLevel + 1 + static_cast<int>(at - top.files.begin());
    if (!name.empty()) {
        // Written with the others at the end, before the page that shows it.
        session_.pages[file] = std::make_unique<PageFile>();
        session_.dirty[file] = true;
        session_.newPages.push_back(file);
    }
    return file;
}

// The sections' chains, each starting from its page on the import's page of
// sections (laid out again first when it is fuller than the desk shows),
// at the level that page lies on. Returns the chains whose page is new.
std::vector<PageChain*>
SectionsPage::placeSections(PageChain& top, const std::vector<ImportItem>& items,
                            const std::vector<std::pair<std::size_t, std::size_t>>& sections,
                            std::deque<PageChain>& chains, std::vector<PageChain*>& chainOf) {
    std::vector<PageChain*> made;
    if (sections.empty()) return made;
    std::map<std::string, std::string> takenOff;
    // A page that holds the import's own buttons too is laid out with them.
    const bool alone = chainOf.empty() || std::all_of(chainOf.begin(), chainOf.end(),
                                                      [&](PageChain* c) { return c != &top; });
    if (alone && relayout_.overFull(top.files) && !clearSections(top, takenOff))
        session_.say("left as it is (a page of your buttons is fuller than the desk shows)",
                     top.key);
    struct Shown {
        std::string key, file;
        int level = 0;
    };
    std::vector<Shown> shown;
    int toPlace = 0;
    for (const auto& [start, end] : sections) {
        Shown s{top.key + "/" + items[start].section, {}, 0};
        if (!takenOff.count(s.key))
            s.file = shownSection(top, s.key, items[start].section, s.level);
        toPlace += s.file.empty();
        shown.push_back(s);
    }
    for (std::size_t n = 0; n < sections.size(); ++n) {
        const auto [start, end] = sections[n];
        Shown& s = shown[n];
        const std::string& title = items[start].section;
        bool isNew = false;
        if (s.file.empty()) {
            const auto off = takenOff.find(s.key);
            isNew = off == takenOff.end();
            s.file = placeSection(top, s.key, title, isNew ? "" : off->second, toPlace--, s.level);
            if (s.file.empty() && !isNew) {
                // Its page and its buttons stay, found by their records; no
                // page shows it until there is room.
                std::fprintf(session_.out, "tovimport: no room for the page button of %s\n",
                             TerminalText::of(title).c_str());
                s.file = off->second;
                s.level = top.firstLevel + 1;
            }
        }
        const int level = s.file.empty() ? top.firstLevel + 1 : s.level;
        PageChain& chain =
            chains.emplace_back(s.file.empty() ? PageChain{s.key, {}, level, {}, {}}
                                               : placer_.chainFrom(s.key, s.file, level));
        chain.parent = top.files.front();
        chain.title = title;
        split_.layout(chain, items, start, end - start, chains, chainOf);
        if (isNew && !s.file.empty()) made.push_back(&chain);
    }
    return made;
}

// A section's page made by this run that got no button (each of its
// entries skipped) goes again, with its page button: nothing is written
// for it.
void SectionsPage::forgetIfEmpty(PageChain& chain) {
    if (chain.files.size() != 1 || session_.page(chain.files.front()).lastIndex() >= 0) return;
    const std::string file = chain.files.front();
    const auto known = session_.ledger.pages.find(chain.key);
    if (known == session_.ledger.pages.end()) return;
    PageFile& parent = session_.page(known->second.parent);
    const int i = ImportSession::pageButtonIndex(parent, file);
    if (i < 0) return;
    parent.first();
    while (parent.entryCursor() < i)
        parent.next();
    if (!parent.dropCurrent()) return;
    session_.ledger.pages.erase(known);
    session_.newPages.erase(std::remove(session_.newPages.begin(), session_.newPages.end(), file),
                            session_.newPages.end());
    session_.dirty[file] = false;
    session_.folder.removed(session_.folder.nameIn(file));
}
