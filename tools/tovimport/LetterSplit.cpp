#include "tools/tovimport/LetterSplit.h"

#include "platform/dos/ShortNames.h"

#include <algorithm>

// Which chain each entry of a section goes to. A section is split when it
// holds more than its chain can show and its page is new, empty or split
// already, or when it is laid out again: a page of buttons placed by an
// earlier version stays as it is.
void LetterSplit::layout(PageChain& chain, const std::vector<ImportItem>& items, std::size_t first,
                         std::size_t count, std::deque<PageChain>& chains,
                         std::vector<PageChain*>& chainOf) {
    const int level = chain.firstLevel;
    const bool splitBefore =
        std::any_of(session_.ledger.pages.begin(), session_.ledger.pages.end(),
                    [&](auto& p) { return p.first.starts_with(chain.key + "|"); });
    bool tooLong =
        level<ChainCapacity::deepestLevel&& static_cast<int>(count)> session_.capacity().chain(
            level);
    std::vector<std::string> titles;
    for (std::size_t i = first; i < first + count; ++i)
        titles.push_back(items[i].title);
    bool laidOut = false;
    // Pages past the deepest level: the section's page button moved onto a
    // More page of the import's page since.
    int deepest = 0;
    const auto tree = splitBefore ? relayout_.treeOf(chain, deepest) : chain.files;
    if (!splitBefore) deepest = level + static_cast<int>(chain.files.size()) - 1;
    if (relayout_.overFull(tree) || deepest > ChainCapacity::deepestLevel) {
        laidOut = relayout_.layOutAgain(chain, tree, titles, tooLong);
        if (!laidOut)
            session_.say("left as it is (a page of your buttons is fuller than the desk shows)",
                         chain.key);
    }
    bool room = (chain.files.empty() || session_.page(chain.files.front()).lastIndex() < 0) &&
                chain.reuse.empty();
    if (tooLong && !room && !splitBefore && !laidOut) room = emptyOwnChain(chain);
    std::vector<LetterGroups::Group> groups;
    std::vector<std::string> keys;
    if (tooLong && (room || splitBefore || laidOut))
        groups =
            session_.capacity().runsFor(titles, level, session_.pageSize - usersButtons(chain));
    if (splitBefore && !laidOut && !groups.empty()) {
        std::vector<LetterGroups::Group> runs = keptRuns(chain, titles, groups, keys);
        if (!runs.empty()) groups = std::move(runs);
    }
    if (groups.empty()) {
        for (std::size_t i = first; i < first + count; ++i) {
            chainOf[i] = &chain;
            auto record = session_.ledger.items.find(items[i].key);
            if (record == session_.ledger.items.end() || !session_.exists(record->second.page))
                ++chain.pending;
        }
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Keyed by place and title: two runs whose titles share more letters
        // than a title shows still have pages of their own.
        const LetterGroups::Group& g = groups[i];
        const std::string key =
            keys.empty() ? chain.key + "|" + std::to_string(i + 1) + " " + g.title : keys[i];
        PageChain& sub = chains.emplace_back(PageChain{key, {}, level + 1, {}, g.title, &chain, 0});
        layout(sub, items, first + g.first, g.count, chains, chainOf);
    }
}

// A chain that holds nothing but this import's buttons as it left them
// and its own More pages gives them up, to be placed again when its section
// is split: a section that grew past its pages, or one an earlier version
// filled and had to leave entries out of. False (nothing changed) when any
// button is the user's or was changed.
bool LetterSplit::emptyOwnChain(PageChain& chain) {
    std::vector<std::string> ours;
    for (std::size_t f = 0; f < chain.files.size(); ++f) {
        const PageFile& p = session_.page(chain.files[f]);
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            const bool more = f + 1 < chain.files.size() && i == session_.pageSize - 1 &&
                              e.isPage && ImportSession::samePath(e.path, chain.files[f + 1]);
            if (more) continue;
            auto mine = std::find_if(
                session_.ledger.items.begin(), session_.ledger.items.end(), [&](auto& item) {
                    return ImportSession::samePath(item.second.page, chain.files[f]) &&
                           ImportLedger::sameFields(item.second.fields, e);
                });
            if (mine == session_.ledger.items.end()) return false;
            ours.push_back(mine->first);
        }
    }
    for (const std::string& key : ours) {
        session_.keptName[key] = session_.ledger.items[key].name; // its files keep their name
        session_.ledger.items.erase(key);
    }
    // The More pages go once the chain's first page, which no longer shows
    // them, is saved; their buttons are placed anew.
    for (std::size_t f = 0; f < chain.files.size(); ++f) {
        *session_.pages[chain.files[f]] = PageFile{};
        session_.dirty[chain.files[f]] = true;
        if (f > 0) {
            session_.ledger.pages.erase(chain.key + "#" + std::to_string(f));
            session_.dropped.push_back(chain.files[f]);
        }
    }
    chain.files.resize(1);
    return true;
}

// The runs of letters a split section has, each given the titles its
// letters now cover: new entries go to the run they belong in rather than
// to runs chosen anew (for another size of page, or for more entries),
// which would scatter them over new pages beside the runs the section has.
// Empty when the section's runs are those chosen now, or when a run would
// get more than its pages can show. keys: those of the runs.
std::vector<LetterGroups::Group>
LetterSplit::keptRuns(const PageChain& chain, const std::vector<std::string>& titles,
                      const std::vector<LetterGroups::Group>& chosen,
                      std::vector<std::string>& keys) {
    keys.clear();
    if (chain.files.empty()) return {};
    struct Run {
        int place;
        std::string key, title, from;
        bool split;
    };
    std::vector<Run> runs;
    const std::string below = chain.key + "|";
    for (const auto& [key, known] : session_.ledger.pages) {
        if (!key.starts_with(below)) continue;
        const std::string rest = key.substr(below.size());
        const std::size_t space = rest.find(' ');
        if (space == std::string::npos || space == 0 ||
            rest.find_first_of("|#") != std::string::npos ||
            rest.find_first_not_of("0123456789") != space ||
            !ImportSession::samePath(known.parent, chain.files[0]) ||
            ImportSession::pageButtonIndex(session_.page(chain.files[0]), known.file) < 0 ||
            !session_.exists(known.file))
            continue;
        const std::string title = rest.substr(space + 1);
        const bool split = std::any_of(session_.ledger.pages.begin(), session_.ledger.pages.end(),
                                       [&](auto& p) { return p.first.starts_with(key + "|"); });
        runs.push_back(Run{std::stoi(rest.substr(0, space)), key, title,
                           title.substr(0, title.find('-')), split});
    }
    if (runs.empty()) return {};
    const bool same = std::all_of(chosen.begin(), chosen.end(), [&](const LetterGroups::Group& g) {
        const std::string key = below + std::to_string(&g - chosen.data() + 1) + " " + g.title;
        return std::any_of(runs.begin(), runs.end(), [&](const Run& r) { return r.key == key; });
    });
    if (same) return {};
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.place < b.place; });
    std::vector<LetterGroups::Group> groups;
    for (std::size_t t = 0, r = 0; t < titles.size(); ++t) {
        // The last run whose first letters come at or before the title's.
        while (
            r + 1 < runs.size() &&
            !LetterGroups::before(titles[t].substr(0, runs[r + 1].from.size()), runs[r + 1].from))
            ++r;
        if (keys.empty() || keys.back() != runs[r].key) {
            keys.push_back(runs[r].key);
            groups.push_back(LetterGroups::Group{runs[r].title, t, 0});
        }
        ++groups.back().count;
        const int room = runs[r].split ? session_.capacity().split(chain.firstLevel + 1)
                                       : session_.capacity().chain(chain.firstLevel + 1);
        if (static_cast<int>(groups.back().count) > room) {
            keys.clear();
            return {};
        }
    }
    return groups;
}

// The buttons on a chain's first page that are neither this import's
// entries nor its page buttons to runs of letters: the user's, which keep
// their places when the section is split.
int LetterSplit::usersButtons(const PageChain& chain) {
    if (chain.files.empty()) return 0;
    const std::string& file = chain.files.front();
    const PageFile& p = session_.page(file);
    int users = static_cast<int>(chain.keptLinks.size());
    for (int i = 0; i <= p.lastIndex(); ++i) {
        const ButtonEntry& e = p.entries()[i];
        const bool run =
            e.isPage && std::any_of(session_.ledger.pages.begin(), session_.ledger.pages.end(),
                                    [&](auto& known) {
                                        return known.first.starts_with(chain.key + "|") &&
                                               ImportSession::samePath(known.second.file, e.path) &&
                                               ImportSession::samePath(known.second.parent, file);
                                    });
        const bool ours =
            !run && std::any_of(session_.ledger.items.begin(), session_.ledger.items.end(),
                                [&](auto& item) {
                                    return ImportSession::samePath(item.second.page, file) &&
                                           ImportLedger::sameFields(item.second.fields, e);
                                });
        if (!run && !ours) ++users;
    }
    return users;
}
