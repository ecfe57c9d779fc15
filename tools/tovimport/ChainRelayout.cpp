#include "tools/tovimport/ChainRelayout.h"

#include "platform/dos/ShortNames.h"

#include <algorithm>
#include <map>
#include <set>

// The pages of a chain and, for one split by first letters, the pages of
// its runs below it (their More pages, and runs split again) that a page
// of it shows, each after the page showing it.
std::vector<std::string> ChainRelayout::treeOf(const PageChain& chain, int& deepest) {
    std::vector<std::string> tree = chain.files;
    std::vector<int> levels;
    for (std::size_t f = 0; f < tree.size(); ++f)
        levels.push_back(chain.firstLevel + static_cast<int>(f));
    std::map<std::string, const ImportLedger::Page*> below; // by the upper-case file
    for (const auto& [key, known] : session_.ledger.pages)
        if (key.starts_with(chain.key + "|")) below[ShortNames::upper(known.file)] = &known;
    std::set<std::string> seen;
    for (const std::string& f : tree)
        seen.insert(ShortNames::upper(f));
    for (std::size_t t = 0; t < tree.size(); ++t) {
        const std::string here = tree[t];
        const int level = levels[t];
        const PageFile& p = session_.page(here);
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            if (!e.isPage) continue;
            const auto known = below.find(ShortNames::upper(e.path));
            if (known == below.end() || !ImportSession::samePath(known->second->parent, here) ||
                !session_.exists(known->second->file) || !seen.insert(known->first).second)
                continue;
            tree.push_back(known->second->file);
            levels.push_back(level + 1);
        }
    }
    deepest = *std::max_element(levels.begin(), levels.end());
    return tree;
}

// A page holds more buttons than this run's pages do: an earlier run filled
// it for a larger display than the desk has shown since.
bool ChainRelayout::overFull(const std::vector<std::string>& pages) {
    return std::any_of(pages.begin(), pages.end(), [&](const std::string& f) {
        return session_.page(f).lastIndex() + 1 > session_.pageSize;
    });
}

// What comes off the pages (the first of them the chain's own) when they
// are laid out again: this import's buttons as it left them, each record
// matched once, and the page buttons to the other pages.
ChainRelayout::Clearing ChainRelayout::clearingOf(const std::vector<std::string>& tree) {
    Clearing c;
    c.off.resize(tree.size());
    c.kept.resize(tree.size());
    std::multimap<std::string, std::string> onPage; // upper-case page file -> keys put there
    for (const auto& [key, item] : session_.ledger.items)
        onPage.emplace(ShortNames::upper(item.page), key);
    std::set<std::string> below, taken;
    for (std::size_t f = 1; f < tree.size(); ++f)
        below.insert(ShortNames::upper(tree[f]));
    for (std::size_t f = 0; f < tree.size(); ++f) {
        const PageFile& p = session_.page(tree[f]);
        const auto [from, to] = onPage.equal_range(ShortNames::upper(tree[f]));
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            const bool link = e.isPage && below.count(ShortNames::upper(e.path));
            std::string mine;
            for (auto it = from; it != to && !link && mine.empty(); ++it)
                if (!taken.count(it->second) &&
                    ImportLedger::sameFields(session_.ledger.items[it->second].fields, e))
                    mine = it->second;
            if (!mine.empty()) {
                taken.insert(mine);
                c.ours.push_back(mine);
            }
            if (link || !mine.empty()) {
                c.off[f].push_back(i);
            } else {
                ++c.kept[f];
                ++c.users;
            }
        }
    }
    return c;
}

// The chain (and, split, every page of its runs of letters) gives up the
// buttons this import left on it as they are, its More buttons and the page
// buttons to its runs, to be placed again at this run's size; the buttons
// the user made or changed stay where the user has them. `split` comes in
// as whether the entries are too many for one chain, and goes out as
// whether they are split by first letters: also when the user's buttons
// leave them too little room. False (nothing changed) when a page of the
// user's buttons leaves no place for a More button, or the split page no
// place for its runs.
bool ChainRelayout::layOutAgain(PageChain& chain, const std::vector<std::string>& tree,
                                const std::vector<std::string>& titles, bool& split) {
    const Clearing c = clearingOf(tree);
    if (std::any_of(c.kept.begin(), c.kept.end(), [&](int k) { return k > session_.pageSize - 1; }))
        return false;
    const int level = chain.firstLevel;
    const bool splits =
        split ||
        (level<ChainCapacity::deepestLevel&& static_cast<int>(titles.size()) + c.users> session_
             .capacity()
             .chain(level));
    // Split, each other page still holding the user's buttons keeps a page
    // button of its own on the split page.
    const auto keptPages =
        std::count_if(c.kept.begin() + 1, c.kept.end(), [](int k) { return k > 0; });
    if (splits &&
        session_.capacity()
            .runsFor(titles, level, session_.pageSize - c.kept[0] - static_cast<int>(keptPages))
            .empty())
        return false;
    split = splits;
    clear(chain, tree, c, split);
    return true;
}

void ChainRelayout::clear(PageChain& chain, const std::vector<std::string>& tree, const Clearing& c,
                          bool split) {
    // The titles the pages were shown under, before their page buttons go.
    std::map<std::string, std::string> shownAs; // upper-case page file -> title
    for (const std::string& file : tree) {
        const PageFile& p = session_.page(file);
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (p.entries()[i].isPage)
                shownAs.emplace(ShortNames::upper(p.entries()[i].path), p.entries()[i].title);
    }
    for (std::size_t f = 0; f < tree.size(); ++f) {
        PageFile& p = session_.page(tree[f]);
        for (auto i = c.off[f].rbegin(); i != c.off[f].rend(); ++i) {
            p.first();
            while (p.entryCursor() < *i)
                p.next();
            if (!p.dropCurrent()) return; // cannot be: the index was read from the page
        }
        if (!c.off[f].empty()) session_.dirty[tree[f]] = true;
    }
    for (const std::string& key : c.ours) {
        session_.keptName[key] = session_.ledger.items[key].name; // its files keep their name
        session_.movedHere.insert(key);
        session_.ledger.items.erase(key);
    }
    std::set<std::string> inTree;
    for (const std::string& file : tree)
        inTree.insert(ShortNames::upper(file));
    for (std::size_t f = 1; f < chain.files.size(); ++f)
        session_.ledger.pages.erase(chain.key + "#" + std::to_string(f));
    for (auto it = session_.ledger.pages.begin(); it != session_.ledger.pages.end();)
        if (it->first.starts_with(chain.key + "|") &&
            inTree.count(ShortNames::upper(it->second.file)))
            it = session_.ledger.pages.erase(it);
        else
            ++it;
    for (std::size_t f = 1; f < tree.size(); ++f) {
        if (session_.page(tree[f]).lastIndex() >= 0) {
            if (!split) {
                chain.reuse.push_back(tree[f]);
                continue;
            }
            // The user finds it on the split page, after its runs, under the
            // title it had; a More page is named for what it now holds.
            session_.keptPages.insert(ShortNames::upper(tree[f]));
            const std::string& was = shownAs[ShortNames::upper(tree[f])];
            chain.keptLinks.emplace_back(
                tree[f], was.empty() || was == PageChain::moreTitle ? PageChain::yoursTitle : was);
            continue;
        }
        session_.dropped.push_back(tree[f]);
        // A button the user removed from a page that goes stays removed:
        // its record names the section's page, which stays.
        for (auto& [key, item] : session_.ledger.items)
            if (ImportSession::samePath(item.page, tree[f])) item.page = tree.front();
    }
    chain.files.resize(1);
}
