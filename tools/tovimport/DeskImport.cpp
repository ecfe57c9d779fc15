#include "tools/tovimport/DeskImport.h"

#include "core/Capacity.h"
#include "core/CommandLine.h"
#include "core/DeskFiles.h"
#include "deskfile/RecordPlaces.h"
#include "iconfile/IconFile.h"
#include "iconfile/PictureIcon.h"
#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"
#include "platform/os/HostFiles.h"
#include "tools/options/TerminalText.h"
#include "tools/tovimport/GenericIcons.h"
#include "tools/tovimport/LetterGroups.h"
#include "tools/tovimport/WriteFailure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <thread>

namespace {

// The scratch name earlier versions saved the import list under.
constexpr const char* oldLedgerScratch = "IMPORT.$$$";

// DOS names: the same file whatever the case.
bool samePath(const std::string& a, const std::string& b) {
    return ShortNames::sameIgnoringCase(a, b);
}

int pageButtonIndex(const PageFile& page, const std::string& file) {
    for (int i = 0; i <= page.lastIndex(); ++i)
        if (page.entries()[i].isPage && samePath(page.entries()[i].path, file)) return i;
    return -1;
}

} // namespace

DeskImport::DeskImport(std::string deskDir, std::FILE* out, bool verbose)
    : deskDir_(std::move(deskDir)), desk_{deskDir_}, out_(out), verbose_(verbose) {}

DeskImport::~DeskImport() {
    Dos::endReplacingWithoutSync();
}

bool DeskImport::begin() {
    if (!CommandLine::directoryExists(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot find the desk directory %s\n", deskDir_.c_str());
        return false;
    }
    if (!ledger_.load(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot read %s%s\n", deskDir_.c_str(),
                     ImportLedger::fileName);
        return false;
    }
    ledger_.renewPlaces(desk_);
    // What a run cut off left: the scratch files of its saves.
    (void)Dos::removeLeftoverScratch(deskDir_);
    (void)Dos::remove(deskDir_ + oldLedgerScratch);
    if (!folder_.open(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot read the desk directory %s\n", deskDir_.c_str());
        return false;
    }
    for (const auto& [key, item] : ledger_.items)
        files_.reserve(item.name);
    // A desk never started has no top page yet: it is written with the
    // others at the end, and its name is taken.
    if (!folder_.has(DeskFiles::rootPage)) {
        pages_[deskDir_ + DeskFiles::rootPage] = std::make_unique<PageFile>();
        folder_.added(DeskFiles::rootPage);
    }
    // The icons, batch files and pages are saved each in one step, and
    // flushed to the disk all at once before the import list that names them.
    Dos::beginReplacingWithoutSync();
    return true;
}

bool DeskImport::exists(const std::string& path) const {
    const std::string name = folder_.nameIn(path);
    return name.empty() ? Dos::exists(path) : folder_.has(name);
}

PageFile& DeskImport::page(const std::string& file) {
    auto& slot = pages_[file];
    if (!slot) {
        slot = std::make_unique<PageFile>();
        const std::string name = folder_.nameIn(file);
        // A page that is there but cannot be read is never written over
        // (PageFile::write refuses it, and the run says so).
        if (!name.empty() ? folder_.has(name) : Dos::exists(file))
            (void)slot->read(desk_, name.empty() ? file : folder_.pathOf(name));
    }
    return *slot;
}

void DeskImport::say(const char* verb, const std::string& what) {
    if (verbose_) std::fprintf(out_, "  %s: %s\n", verb, what.c_str());
}

void DeskImport::skip(const std::string& what, const std::string& reason) {
    ++counts_.skipped;
    if (verbose_) std::fprintf(out_, "  skipped: %s: %s\n", what.c_str(), reason.c_str());
}

// A page button to a page file on the parent page, at the grid place asked
// for when no button lies there, else at the first free one (-1: the first
// free one); the ledger knows it under the key unless that is empty.
bool DeskImport::linkPage(const std::string& parent, const std::string& key,
                          const std::string& title, const std::string& file, int slot) {
    PageFile& p = page(parent);
    if (p.lastIndex() >= pageSize_ - 1) return false;
    const int place = freeSlot(p, slot);
    const std::string icon = deskDir_ + GenericIcons::page;
    p.last();
    if (!p.add(PageFile::gridX(place), PageFile::gridY(place), title, file, "",
               icon.size() <= Capacity::icon ? icon : "", "", "", 1, 0, 0, 0))
        return false;
    dirty_[parent] = true;
    if (!key.empty()) ledger_.pages[key] = ImportLedger::Page{file, parent};
    return true;
}

// A new page file and its page button on the parent page, at the grid place
// given when free (the first free one when -1).
std::string DeskImport::newPage(const std::string& parent, const std::string& key,
                                const std::string& title, int slot) {
    const std::string name = folder_.freePageName();
    const std::string file = deskDir_ + name;
    if (name.empty() || file.size() > Capacity::path || !linkPage(parent, key, title, file, slot))
        return {};
    // Written with the others at the end, before the page that shows it.
    folder_.added(name);
    pages_[file] = std::make_unique<PageFile>();
    dirty_[file] = true;
    newPages_.push_back(file);
    return file;
}

// The page of a page button made earlier (found by its file, whatever the
// user retitled it), else one of that title already on the parent page;
// empty when there is none.
std::string DeskImport::existingPage(const std::string& parent, const std::string& key,
                                     const std::string& title) {
    PageFile& p = page(parent);
    if (auto known = ledger_.pages.find(key); known != ledger_.pages.end())
        if (pageButtonIndex(p, known->second.file) >= 0 && exists(known->second.file))
            return known->second.file;
    // A page the list knows under another key is not this one's, whatever
    // its title (two runs of letters can share one).
    // Nor is a page of the user's buttons a run of letters had before it was laid out again.
    const auto other = [&](const std::string& file) {
        return keptPages_.count(ShortNames::upper(file)) ||
               std::any_of(ledger_.pages.begin(), ledger_.pages.end(), [&](const auto& known) {
                   return known.first != key && samePath(known.second.file, file);
               });
    };
    for (int i = 0; i <= p.lastIndex(); ++i) {
        const ButtonEntry& e = p.entries()[i];
        if (e.isPage && e.title == title && !e.path.empty() && !other(e.path)) {
            ledger_.pages[key] = ImportLedger::Page{e.path, parent};
            return e.path;
        }
    }
    return {};
}

// The page, made when there is none yet.
std::string DeskImport::subpage(const std::string& parent, const std::string& key,
                                const std::string& title) {
    const std::string found = existingPage(parent, key, title);
    return found.empty() ? newPage(parent, key, title, -1) : found;
}

DeskImport::Chain DeskImport::chainFrom(const std::string& key, const std::string& first,
                                        int level) {
    Chain chain{key, {first}, level, {}, {}};
    for (int n = 1; n < 8; ++n) {
        const std::string moreKey = key + "#" + std::to_string(n);
        PageFile& last = page(chain.files.back());
        auto more = ledger_.pages.find(moreKey);
        if (more != ledger_.pages.end() && samePath(more->second.parent, chain.files.back()) &&
            pageButtonIndex(last, more->second.file) >= 0) {
            chain.files.push_back(more->second.file);
            continue;
        }
        // A "More" page the list does not know (a run cut off before it
        // saved the list) is taken over.
        const ButtonEntry& tail = last.entries()[pageSize_ - 1];
        if (last.lastIndex() < pageSize_ - 1 || !tail.isPage || tail.title != moreTitle ||
            tail.path.empty())
            break;
        ledger_.pages[moreKey] = ImportLedger::Page{tail.path, chain.files.back()};
        chain.files.push_back(tail.path);
    }
    return chain;
}

// A "More" page button in the 20th place of the chain's last page.
bool DeskImport::extend(Chain& chain) {
    if (!chain.reuse.empty()) return linkReused(chain);
    const std::string last = chain.files.back();
    const std::string key = chain.key + "#" + std::to_string(chain.files.size());
    const std::string file = newPage(last, key, moreTitle, pageSize_ - 1);
    if (file.empty()) return false;
    chain.files.push_back(file);
    return true;
}

// A full last page whose 20th button is one of ours, as we left it: that
// button moves on to a new page, and "More" takes its place.
bool DeskImport::makeRoom(Chain& chain) {
    const std::string last = chain.files.back();
    PageFile& p = page(last);
    const ButtonEntry moved = p.entries()[pageSize_ - 1];
    auto ours = std::find_if(ledger_.items.begin(), ledger_.items.end(), [&](const auto& item) {
        return samePath(item.second.page, last) &&
               ImportLedger::sameFields(item.second.fields, moved);
    });
    if (ours == ledger_.items.end()) return false;
    p.last();
    if (!p.removeCurrent(desk_)) return false;
    dirty_[last] = true;
    if (!extend(chain)) return false;
    PageFile& next = page(chain.files.back());
    next.last();
    // The next page is new or has room: a refusal leaves the button taken
    // off its page, which the page's save would lose.
    if (!next.add(PageFile::gridX(0), PageFile::gridY(0), moved.title, moved.path, moved.program,
                  moved.icon, moved.password, moved.key, moved.isPage, moved.waitAfter,
                  moved.askVariables, moved.isBatchFile))
        return false;
    dirty_[chain.files.back()] = true;
    ours->second.page = chain.files.back();
    return true;
}

bool DeskImport::place(Chain& chain, const ButtonEntry& f, int remaining, std::string& placed) {
    if (!ensure(chain)) return false;
    for (int guard = 0; guard < 8; ++guard) {
        const std::string file = chain.files.back();
        const int level = chain.firstLevel + static_cast<int>(chain.files.size()) - 1;
        PageFile& p = page(file);
        const int count = p.lastIndex() + 1;
        // A page of the user's buttons still follows: the place before it is its More button's.
        const bool lastPlace = chain.reuse.empty() && (remaining <= 1 || level >= deepestLevel);
        if (count < pageSize_ - 1 || (count == pageSize_ - 1 && lastPlace)) {
            const int slot = freeSlot(p, -1);
            p.last();
            if (!p.add(PageFile::gridX(slot), PageFile::gridY(slot), f.title, f.path, f.program,
                       f.icon, f.password, f.key, f.isPage, f.waitAfter, f.askVariables,
                       f.isBatchFile))
                return false;
            dirty_[file] = true;
            placed = file;
            return true;
        }
        if (level >= deepestLevel) return false;
        if (!(count == pageSize_ - 1 ? extend(chain) : makeRoom(chain))) return false;
    }
    return false;
}

ButtonEntry* DeskImport::find(const Chain& chain, const ButtonEntry& fields, std::string& file) {
    for (const std::string& f : chain.files) {
        PageFile& p = page(f);
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (ImportLedger::sameFields(p.entries()[i], fields)) {
                file = f;
                return &p.entries()[i];
            }
    }
    return nullptr;
}

int DeskImport::chainCapacity(int level) const {
    return (deepestLevel - level) * (pageSize_ - 1) + pageSize_;
}

int DeskImport::splitCapacity(int level) const {
    if (level >= deepestLevel) return pageSize_;
    return std::max(chainCapacity(level), pageSize_ * splitCapacity(level + 1));
}

// A chain's first page, found or made (and the split page above it first),
// when its first button needs a place.
bool DeskImport::ensure(Chain& chain) {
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

// Which chain each entry of a section goes to. A section is split when it
// holds more than its chain can show and its page is new, empty or split
// already, or when it is laid out again: a page of buttons placed by an
// earlier version stays as it is.
void DeskImport::layout(Chain& chain, const std::vector<ImportItem>& items, std::size_t first,
                        std::size_t count, std::deque<Chain>& chains,
                        std::vector<Chain*>& chainOf) {
    const int level = chain.firstLevel;
    const bool splitBefore = std::any_of(ledger_.pages.begin(), ledger_.pages.end(), [&](auto& p) {
        return p.first.starts_with(chain.key + "|");
    });
    bool tooLong = level < deepestLevel && static_cast<int>(count) > chainCapacity(level);
    std::vector<std::string> titles;
    for (std::size_t i = first; i < first + count; ++i)
        titles.push_back(items[i].title);
    bool laidOut = false;
    // Pages past the deepest level: the section's page button moved onto a
    // More page of the import's page since.
    int deepest = 0;
    const auto tree = splitBefore ? treeOf(chain, deepest) : chain.files;
    if (!splitBefore) deepest = level + static_cast<int>(chain.files.size()) - 1;
    if (overFull(tree) || deepest > deepestLevel) {
        laidOut = layOutAgain(chain, tree, titles, tooLong);
        if (!laidOut)
            say("left as it is (a page of your buttons is fuller than the desk shows)", chain.key);
    }
    bool room = (chain.files.empty() || page(chain.files.front()).lastIndex() < 0) &&
                chain.reuse.empty();
    if (tooLong && !room && !splitBefore && !laidOut) room = emptyOwnChain(chain);
    std::vector<LetterGroups::Group> groups;
    std::vector<std::string> keys;
    if (tooLong && (room || splitBefore || laidOut))
        groups = groupsFor(titles, level, pageSize_ - usersButtons(chain));
    if (splitBefore && !laidOut && !groups.empty()) {
        std::vector<LetterGroups::Group> runs = keptRuns(chain, titles, groups, keys);
        if (!runs.empty()) groups = std::move(runs);
    }
    if (groups.empty()) {
        for (std::size_t i = first; i < first + count; ++i) {
            chainOf[i] = &chain;
            auto record = ledger_.items.find(items[i].key);
            if (record == ledger_.items.end() || !exists(record->second.page)) ++chain.pending;
        }
        return;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Keyed by place and title: two runs whose titles share more letters
        // than a title shows still have pages of their own.
        const LetterGroups::Group& g = groups[i];
        const std::string key =
            keys.empty() ? chain.key + "|" + std::to_string(i + 1) + " " + g.title : keys[i];
        Chain& sub = chains.emplace_back(Chain{key, {}, level + 1, {}, g.title, &chain, 0});
        layout(sub, items, first + g.first, g.count, chains, chainOf);
    }
}

// A chain that holds nothing but this import's buttons as it left them
// and its own More pages gives them up, to be placed again when its section
// is split: a section that grew past its pages, or one an earlier version
// filled and had to leave entries out of. False (nothing changed) when any
// button is the user's or was changed.
bool DeskImport::emptyOwnChain(Chain& chain) {
    std::vector<std::string> ours;
    for (std::size_t f = 0; f < chain.files.size(); ++f) {
        const PageFile& p = page(chain.files[f]);
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            const bool more = f + 1 < chain.files.size() && i == pageSize_ - 1 && e.isPage &&
                              samePath(e.path, chain.files[f + 1]);
            if (more) continue;
            auto mine = std::find_if(ledger_.items.begin(), ledger_.items.end(), [&](auto& item) {
                return samePath(item.second.page, chain.files[f]) &&
                       ImportLedger::sameFields(item.second.fields, e);
            });
            if (mine == ledger_.items.end()) return false;
            ours.push_back(mine->first);
        }
    }
    for (const std::string& key : ours) {
        keptName_[key] = ledger_.items[key].name; // its files keep their name
        ledger_.items.erase(key);
    }
    // The More pages go once the chain's first page, which no longer shows
    // them, is saved; their buttons are placed anew.
    for (std::size_t f = 0; f < chain.files.size(); ++f) {
        *pages_[chain.files[f]] = PageFile{};
        dirty_[chain.files[f]] = true;
        if (f > 0) {
            ledger_.pages.erase(chain.key + "#" + std::to_string(f));
            dropped_.push_back(chain.files[f]);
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
std::vector<LetterGroups::Group> DeskImport::keptRuns(const Chain& chain,
                                                      const std::vector<std::string>& titles,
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
    for (const auto& [key, known] : ledger_.pages) {
        if (!key.starts_with(below)) continue;
        const std::string rest = key.substr(below.size());
        const std::size_t space = rest.find(' ');
        if (space == std::string::npos || space == 0 ||
            rest.find_first_of("|#") != std::string::npos ||
            rest.find_first_not_of("0123456789") != space || !samePath(known.parent, chain.files[0]) ||
            pageButtonIndex(page(chain.files[0]), known.file) < 0 || !exists(known.file))
            continue;
        const std::string title = rest.substr(space + 1);
        const bool split = std::any_of(ledger_.pages.begin(), ledger_.pages.end(),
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
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.place < b.place; });
    std::vector<LetterGroups::Group> groups;
    for (std::size_t t = 0, r = 0; t < titles.size(); ++t) {
        // The last run whose first letters come at or before the title's.
        while (r + 1 < runs.size() &&
               !LetterGroups::before(titles[t].substr(0, runs[r + 1].from.size()), runs[r + 1].from))
            ++r;
        if (keys.empty() || keys.back() != runs[r].key) {
            keys.push_back(runs[r].key);
            groups.push_back(LetterGroups::Group{runs[r].title, t, 0});
        }
        ++groups.back().count;
        const int room = runs[r].split ? splitCapacity(chain.firstLevel + 1)
                                       : chainCapacity(chain.firstLevel + 1);
        if (static_cast<int>(groups.back().count) > room) {
            keys.clear();
            return {};
        }
    }
    return groups;
}

// The runs of letters for a section's titles: as many as `runs` page
// buttons, each run a chain of its own, or split again when they do not fit.
std::vector<LetterGroups::Group> DeskImport::groupsFor(const std::vector<std::string>& titles,
                                                       int level, int runs) const {
    if (runs < 1) return {};
    const auto most = static_cast<std::size_t>(runs);
    auto groups = LetterGroups::split(titles, chainCapacity(level + 1), most);
    if (groups.empty()) groups = LetterGroups::split(titles, splitCapacity(level + 1), most);
    return groups;
}

// The buttons on a chain's first page that are neither this import's
// entries nor its page buttons to runs of letters: the user's, which keep
// their places when the section is split.
int DeskImport::usersButtons(const Chain& chain) {
    if (chain.files.empty()) return 0;
    const std::string& file = chain.files.front();
    const PageFile& p = page(file);
    int users = static_cast<int>(chain.keptLinks.size());
    for (int i = 0; i <= p.lastIndex(); ++i) {
        const ButtonEntry& e = p.entries()[i];
        const bool run = e.isPage &&
                         std::any_of(ledger_.pages.begin(), ledger_.pages.end(), [&](auto& known) {
                             return known.first.starts_with(chain.key + "|") &&
                                    samePath(known.second.file, e.path) &&
                                    samePath(known.second.parent, file);
                         });
        const bool ours =
            !run && std::any_of(ledger_.items.begin(), ledger_.items.end(), [&](auto& item) {
                return samePath(item.second.page, file) &&
                       ImportLedger::sameFields(item.second.fields, e);
            });
        if (!run && !ours) ++users;
    }
    return users;
}

// The pages of a chain and, for one split by first letters, the pages of
// its runs below it (their More pages, and runs split again) that a page
// of it shows, each after the page showing it.
std::vector<std::string> DeskImport::treeOf(const Chain& chain, int& deepest) {
    std::vector<std::string> tree = chain.files;
    std::vector<int> levels;
    for (std::size_t f = 0; f < tree.size(); ++f)
        levels.push_back(chain.firstLevel + static_cast<int>(f));
    std::map<std::string, const ImportLedger::Page*> below; // by the upper-case file
    for (const auto& [key, known] : ledger_.pages)
        if (key.starts_with(chain.key + "|")) below[ShortNames::upper(known.file)] = &known;
    std::set<std::string> seen;
    for (const std::string& f : tree)
        seen.insert(ShortNames::upper(f));
    for (std::size_t t = 0; t < tree.size(); ++t) {
        const std::string here = tree[t];
        const int level = levels[t];
        const PageFile& p = page(here);
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            if (!e.isPage) continue;
            const auto known = below.find(ShortNames::upper(e.path));
            if (known == below.end() || !samePath(known->second->parent, here) ||
                !exists(known->second->file) || !seen.insert(known->first).second)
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
bool DeskImport::overFull(const std::vector<std::string>& pages) {
    return std::any_of(pages.begin(), pages.end(),
                       [&](const std::string& f) { return page(f).lastIndex() + 1 > pageSize_; });
}

// What comes off the pages (the first of them the chain's own) when they
// are laid out again: this import's buttons as it left them, each record
// matched once, and the page buttons to the other pages.
DeskImport::Clearing DeskImport::clearingOf(const std::vector<std::string>& tree) {
    Clearing c;
    c.off.resize(tree.size());
    c.kept.resize(tree.size());
    std::multimap<std::string, std::string> onPage; // upper-case page file -> keys put there
    for (const auto& [key, item] : ledger_.items)
        onPage.emplace(ShortNames::upper(item.page), key);
    std::set<std::string> below, taken;
    for (std::size_t f = 1; f < tree.size(); ++f)
        below.insert(ShortNames::upper(tree[f]));
    for (std::size_t f = 0; f < tree.size(); ++f) {
        const PageFile& p = page(tree[f]);
        const auto [from, to] = onPage.equal_range(ShortNames::upper(tree[f]));
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            const bool link = e.isPage && below.count(ShortNames::upper(e.path));
            std::string mine;
            for (auto it = from; it != to && !link && mine.empty(); ++it)
                if (!taken.count(it->second) &&
                    ImportLedger::sameFields(ledger_.items[it->second].fields, e))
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
bool DeskImport::layOutAgain(Chain& chain, const std::vector<std::string>& tree,
                             const std::vector<std::string>& titles, bool& split) {
    const Clearing c = clearingOf(tree);
    if (std::any_of(c.kept.begin(), c.kept.end(), [&](int k) { return k > pageSize_ - 1; }))
        return false;
    const int level = chain.firstLevel;
    const bool splits =
        split || (level < deepestLevel &&
                  static_cast<int>(titles.size()) + c.users > chainCapacity(level));
    // Split, each other page still holding the user's buttons keeps a page
    // button of its own on the split page.
    const auto keptPages = std::count_if(c.kept.begin() + 1, c.kept.end(), [](int k) { return k > 0; });
    if (splits &&
        groupsFor(titles, level, pageSize_ - c.kept[0] - static_cast<int>(keptPages)).empty())
        return false;
    split = splits;
    clear(chain, tree, c, split);
    return true;
}

void DeskImport::clear(Chain& chain, const std::vector<std::string>& tree, const Clearing& c,
                       bool split) {
    // The titles the pages were shown under, before their page buttons go.
    std::map<std::string, std::string> shownAs; // upper-case page file -> title
    for (const std::string& file : tree) {
        const PageFile& p = page(file);
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (p.entries()[i].isPage)
                shownAs.emplace(ShortNames::upper(p.entries()[i].path), p.entries()[i].title);
    }
    for (std::size_t f = 0; f < tree.size(); ++f) {
        PageFile& p = page(tree[f]);
        for (auto i = c.off[f].rbegin(); i != c.off[f].rend(); ++i) {
            p.first();
            while (p.entryCursor() < *i)
                p.next();
            if (!p.dropCurrent()) return; // cannot be: the index was read from the page
        }
        if (!c.off[f].empty()) dirty_[tree[f]] = true;
    }
    for (const std::string& key : c.ours) {
        keptName_[key] = ledger_.items[key].name; // its files keep their name
        movedHere_.insert(key);
        ledger_.items.erase(key);
    }
    std::set<std::string> inTree;
    for (const std::string& file : tree)
        inTree.insert(ShortNames::upper(file));
    for (std::size_t f = 1; f < chain.files.size(); ++f)
        ledger_.pages.erase(chain.key + "#" + std::to_string(f));
    for (auto it = ledger_.pages.begin(); it != ledger_.pages.end();)
        if (it->first.starts_with(chain.key + "|") && inTree.count(ShortNames::upper(it->second.file)))
            it = ledger_.pages.erase(it);
        else
            ++it;
    for (std::size_t f = 1; f < tree.size(); ++f) {
        if (page(tree[f]).lastIndex() >= 0) {
            if (!split) {
                chain.reuse.push_back(tree[f]);
                continue;
            }
            // The user finds it on the split page, after its runs, under the
            // title it had; a More page is named for what it now holds.
            keptPages_.insert(ShortNames::upper(tree[f]));
            const std::string& was = shownAs[ShortNames::upper(tree[f])];
            chain.keptLinks.emplace_back(tree[f], was.empty() || was == moreTitle ? yoursTitle : was);
            continue;
        }
        dropped_.push_back(tree[f]);
        // A button the user removed from a page that goes stays removed:
        // its record names the section's page, which stays.
        for (auto& [key, item] : ledger_.items)
            if (samePath(item.page, tree[f])) item.page = tree.front();
    }
    chain.files.resize(1);
}

// The grid place for a new button: the one asked for when no button lies
// there, else the first free one the page shows, in reading order (the
// next after the page's buttons, unless the user's lie elsewhere).
int DeskImport::freeSlot(const PageFile& p, int preferred) const {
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
    for (int n = 0; n < pageSize_; ++n)
        if (!taken(n)) return n;
    return preferred >= 0 ? preferred : p.lastIndex() + 1;
}

// A More button on the chain's last page to the next page of the user's
// buttons it goes on through.
bool DeskImport::linkReused(Chain& chain) {
    // A page button on the deepest level opens nothing.
    if (chain.firstLevel + static_cast<int>(chain.files.size()) - 1 >= deepestLevel) return false;
    const std::string file = chain.reuse.front();
    if (!linkPage(chain.files.back(), chain.key + "#" + std::to_string(chain.files.size()),
                  moreTitle, file, pageSize_ - 1))
        return false;
    chain.files.push_back(file);
    chain.reuse.pop_front();
    return true;
}

bool DeskImport::placedBefore(const ImportItem& a, const ImportItem& b) {
    return a.section != b.section ? a.section < b.section : LetterGroups::before(a.title, b.title);
}

bool DeskImport::run(const std::string& groupKey, const std::string& groupTitle,
                     std::vector<ImportItem> items,
                     const std::function<void(ImportItem&)>& settle) {
    if (items.empty()) return true; // nothing to show: no empty page on the desk
    const std::string group = subpage(deskDir_ + DeskFiles::rootPage, groupKey, groupTitle);
    if (group.empty()) {
        std::fprintf(out_, "tovimport: no room for \"%s\" on the top page\n",
                     TerminalText::of(groupTitle).c_str());
        return false;
    }
    // Sorted by place, moved once each (an item carries its icon's pixels).
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return placedBefore(items[a], items[b]); });
    std::vector<ImportItem> sorted;
    sorted.reserve(items.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
    std::deque<Chain> chains;
    std::vector<Chain*> chainOf(items.size(), nullptr);
    // The import's own page: its buttons, or its sections' page buttons.
    Chain& top = chains.emplace_back(chainFrom(groupKey, group, 1));
    top.parent = deskDir_ + DeskFiles::rootPage;
    top.title = groupTitle;
    std::vector<std::pair<std::size_t, std::size_t>> sections;
    for (std::size_t start = 0, end = 0; start < items.size(); start = end) {
        const std::string& section = items[start].section;
        for (end = start; end < items.size() && items[end].section == section;)
            ++end;
        if (section.empty())
            layout(top, items, start, end - start, chains, chainOf);
        else
            sections.emplace_back(start, end);
    }
    const std::vector<Chain*> made = placeSections(top, items, sections, chains, chainOf);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (settle) settle(items[i]);
        importItem(*chainOf[i], items[i]);
    }
    for (Chain* chain : made)
        forgetIfEmpty(*chain);
    // Pages of the user's buttons a split section had, after its runs.
    for (Chain& chain : chains)
        for (const auto& [file, title] : chain.keptLinks)
            if (!linkPage(chain.files.front(), "", title, file, -1))
                std::fprintf(out_, "tovimport: no room for a page button to the page %s\n",
                             file.c_str()); // cannot be: its place was kept
    // Pages of the user's buttons the chain has not reached again are
    // shown after its last page.
    for (Chain& chain : chains)
        while (!chain.reuse.empty())
            if (!linkReused(chain)) {
                std::fprintf(out_, "tovimport: no room for a More button to the page %s\n",
                             chain.reuse.front().c_str());
                return false;
            }
    return true;
}

// The page of a section that a page of the import's own chain shows,
// found by the ledger's key, else by its title; `level` the level it lies
// on. Empty when none shows it.
std::string DeskImport::shownSection(const Chain& top, const std::string& key,
                                     const std::string& title, int& level) {
    const auto known = ledger_.pages.find(key);
    for (std::size_t f = 0; f < top.files.size() && known != ledger_.pages.end(); ++f)
        if (pageButtonIndex(page(top.files[f]), known->second.file) >= 0 &&
            exists(known->second.file)) {
            level = top.firstLevel + 1 + static_cast<int>(f);
            ledger_.pages[key] = ImportLedger::Page{known->second.file, top.files[f]};
            return known->second.file;
        }
    for (std::size_t f = 0; f < top.files.size(); ++f)
        if (const std::string found = existingPage(top.files[f], key, title); !found.empty()) {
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
bool DeskImport::clearSections(Chain& top, std::map<std::string, std::string>& takenOff) {
    std::vector<std::vector<int>> off(top.files.size());
    std::map<std::string, std::string> found;
    for (std::size_t f = 0; f < top.files.size(); ++f) {
        const PageFile& p = page(top.files[f]);
        int kept = 0;
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            const bool more =
                f + 1 < top.files.size() && e.isPage && samePath(e.path, top.files[f + 1]);
            auto section = ledger_.pages.end();
            for (auto it = ledger_.pages.begin(); e.isPage && !more && it != ledger_.pages.end(); ++it)
                if (it->first.starts_with(top.key + "/") && !found.count(it->first) &&
                    samePath(it->second.file, e.path) && samePath(it->second.parent, top.files[f]))
                    section = it;
            if (section != ledger_.pages.end()) found[section->first] = section->second.file;
            if (more || section != ledger_.pages.end())
                off[f].push_back(i);
            else
                ++kept;
        }
        if (kept > pageSize_ - 1) return false;
    }
    for (std::size_t f = 0; f < top.files.size(); ++f) {
        PageFile& p = page(top.files[f]);
        for (auto i = off[f].rbegin(); i != off[f].rend(); ++i) {
            p.first();
            while (p.entryCursor() < *i)
                p.next();
            if (!p.dropCurrent()) return false; // cannot be: the index was read from the page
        }
        if (!off[f].empty()) dirty_[top.files[f]] = true;
    }
    for (std::size_t f = 1; f < top.files.size(); ++f) {
        ledger_.pages.erase(top.key + "#" + std::to_string(f));
        if (page(top.files[f]).lastIndex() >= 0)
            top.reuse.push_back(top.files[f]);
        else
            dropped_.push_back(top.files[f]);
    }
    top.files.resize(1);
    takenOff = std::move(found);
    return true;
}

// A section's page button put on the import's page of sections, or on its
// More pages as any button goes there; a new page file for it when `file`
// is empty. `level`: the level the section's page lies on. Empty when there
// is no room.
std::string DeskImport::placeSection(Chain& top, const std::string& key, const std::string& title,
                                     std::string file, int remaining, int& level) {
    std::string name;
    if (file.empty()) {
        name = folder_.freePageName();
        file = deskDir_ + name;
        if (name.empty() || file.size() > Capacity::path) return {};
        // Taken at once: a More page its placing makes gets another name.
        folder_.added(name);
    }
    const std::string icon = deskDir_ + GenericIcons::page;
    ButtonEntry button;
    button.setFields(title, file, "", icon.size() <= Capacity::icon ? icon : "", "", "", 1, 0, 0,
                     0);
    std::string on;
    if (!place(top, button, remaining, on)) {
        if (!name.empty()) folder_.removed(name);
        return {};
    }
    ledger_.pages[key] = ImportLedger::Page{file, on};
    const auto at = std::find(top.files.begin(), top.files.end(), on);
    level = top.firstLevel + 1 + static_cast<int>(at - top.files.begin());
    if (!name.empty()) {
        // Written with the others at the end, before the page that shows it.
        pages_[file] = std::make_unique<PageFile>();
        dirty_[file] = true;
        newPages_.push_back(file);
    }
    return file;
}

// The sections' chains, each starting from its page on the import's page of
// sections (laid out again first when it is fuller than the desk shows),
// at the level that page lies on. Returns the chains whose page is new.
std::vector<DeskImport::Chain*> DeskImport::placeSections(
    Chain& top, const std::vector<ImportItem>& items,
    const std::vector<std::pair<std::size_t, std::size_t>>& sections, std::deque<Chain>& chains,
    std::vector<Chain*>& chainOf) {
    std::vector<Chain*> made;
    if (sections.empty()) return made;
    std::map<std::string, std::string> takenOff;
    // A page that holds the import's own buttons too is laid out with them.
    const bool alone = chainOf.empty() || std::all_of(chainOf.begin(), chainOf.end(),
                                                      [&](Chain* c) { return c != &top; });
    if (alone && overFull(top.files) && !clearSections(top, takenOff))
        say("left as it is (a page of your buttons is fuller than the desk shows)", top.key);
    struct Shown {
        std::string key, file;
        int level = 0;
    };
    std::vector<Shown> shown;
    int toPlace = 0;
    for (const auto& [start, end] : sections) {
        Shown s{top.key + "/" + items[start].section, {}, 0};
        if (!takenOff.count(s.key)) s.file = shownSection(top, s.key, items[start].section, s.level);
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
                std::fprintf(out_, "tovimport: no room for the page button of %s\n",
                             TerminalText::of(title).c_str());
                s.file = off->second;
                s.level = top.firstLevel + 1;
            }
        }
        const int level = s.file.empty() ? top.firstLevel + 1 : s.level;
        Chain& chain = chains.emplace_back(s.file.empty() ? Chain{s.key, {}, level, {}, {}}
                                                          : chainFrom(s.key, s.file, level));
        chain.parent = top.files.front();
        chain.title = title;
        layout(chain, items, start, end - start, chains, chainOf);
        if (isNew && !s.file.empty()) made.push_back(&chain);
    }
    return made;
}

// A section's page made by this run that got no button (each of its
// entries skipped) goes again, with its page button: nothing is written
// for it.
void DeskImport::forgetIfEmpty(Chain& chain) {
    if (chain.files.size() != 1 || page(chain.files.front()).lastIndex() >= 0) return;
    const std::string file = chain.files.front();
    const auto known = ledger_.pages.find(chain.key);
    if (known == ledger_.pages.end()) return;
    PageFile& parent = page(known->second.parent);
    const int i = pageButtonIndex(parent, file);
    if (i < 0) return;
    parent.first();
    while (parent.entryCursor() < i)
        parent.next();
    if (!parent.dropCurrent()) return;
    ledger_.pages.erase(known);
    newPages_.erase(std::remove(newPages_.begin(), newPages_.end(), file), newPages_.end());
    dirty_[file] = false;
    folder_.removed(folder_.nameIn(file));
}

// No button of the pages but another entry's own starts what the entry
// starts: it was removed, not changed.
bool DeskImport::removedFrom(const Chain& chain, const ButtonEntry& wanted) {
    const auto imported = [&](const ButtonEntry& e) {
        return std::any_of(ledger_.items.begin(), ledger_.items.end(), [&](const auto& item) {
            return ImportLedger::sameFields(item.second.fields, e);
        });
    };
    for (const std::string& file : chain.files) {
        const PageFile& p = page(file);
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            if (e.program == wanted.program && e.path == wanted.path && !imported(e)) return false;
        }
    }
    return true;
}

void DeskImport::importItem(Chain& chain, const ImportItem& item) {
    int& remaining = chain.pending;
    auto record = ledger_.items.find(item.key);
    ItemFiles::Plan plan;
    std::string why;
    // A name whose files already hold what this entry gets is its own: the
    // files of a run cut off before it saved the list.
    const auto ours = [&](const std::string& candidate) {
        std::string ignored;
        return files_.plan(item, candidate, plan, ignored) && files_.holds(plan);
    };
    const auto kept = keptName_.find(item.key);
    const std::string name = record != ledger_.items.end() && !record->second.name.empty()
                                 ? record->second.name
                             : kept != keptName_.end() ? kept->second
                                                       : files_.freeName(item.key, ours);
    const bool planned = files_.plan(item, name, plan, why);
    files_.remember(item.key, plan);
    if (!planned) {
        skip(item.title, why);
        return;
    }
    if (!plan.unreadablePicture.empty())
        say("icon not readable, generic icon used", plan.unreadablePicture);
    // In the form the desk reads and writes it (a program named by its host
    // path goes by its DOS name), as the pages and the list are read: else
    // it would never be the same as itself, and every import would update
    // it and its removal keep it as changed by the user.
    ButtonEntry wanted = plan.fields;
    RecordPlaces::settle(desk_, wanted);
    std::string file;
    if (record != ledger_.items.end()) {
        // Where it was put: its section's pages, or the page it was put on
        // when its application has moved to another category since.
        Chain where = chain;
        where.files.push_back(record->second.page);
        if (ButtonEntry* mine = find(where, record->second.fields, file)) {
            if (!files_.write(plan)) {
                skip(item.title, "cannot write its files in the desk directory");
                return;
            }
            if (!ImportLedger::sameFields(*mine, wanted)) {
                const std::int16_t x = mine->x, y = mine->y;
                *mine = wanted;
                mine->setPosition(x, y);
                dirty_[file] = true;
                ++counts_.updated;
                say("updated", TerminalText::of(item.title));
            } else {
                ++counts_.unchanged;
            }
            record->second = ImportLedger::Item{file, wanted, name, item.words};
            return;
        }
        if (exists(record->second.page) && !(restore_ && removedFrom(where, wanted))) {
            ++counts_.leftAlone;
            say("left alone (changed or removed on the desk)", TerminalText::of(item.title));
            return;
        }
    }
    // The same button already there (a ledger lost with its desk kept) is taken over.
    const bool found = find(chain, wanted, file) != nullptr;
    if (!found && !place(chain, wanted, remaining, file)) {
        skip(item.title, "no room: the page is full, or the pages are down to the fifth level");
        --remaining;
        return;
    }
    --remaining;
    if (!files_.write(plan)) {
        // A button without its files would start nothing: it goes again.
        if (!found) {
            PageFile& p = page(file);
            p.last();
            (void)p.dropCurrent();
        }
        skip(item.title, "cannot write its files in the desk directory");
        return;
    }
    ledger_.items[item.key] = ImportLedger::Item{file, wanted, name, item.words};
    files_.reserve(name);
    addedHere_[name] = item.key;
    if (movedHere_.count(item.key)) {
        ++counts_.moved;
        say("moved", TerminalText::of(item.title));
        return;
    }
    ++counts_.added;
    say("added", TerminalText::of(item.title));
}

// New pages first, each before the page that shows it (the reverse of the
// order they were made in), then the changed pages that were there.
bool DeskImport::writePages() {
    bool ok = true;
    auto write = [&](const std::string& file) {
        if (!dirty_[file] || std::find(dropped_.begin(), dropped_.end(), file) != dropped_.end())
            return;
        dirty_[file] = false;
        const std::string name = folder_.nameIn(file);
        if (!page(file).write(desk_, name.empty() ? file : folder_.pathOf(name))) {
            std::fprintf(out_, "tovimport: cannot write the page file %s: %s\n", file.c_str(),
                         WriteFailure::reasonFor(file).c_str());
            ok = false;
        }
    };
    for (auto it = newPages_.rbegin(); it != newPages_.rend(); ++it)
        write(*it);
    for (const auto& [file, isDirty] : dirty_)
        if (isDirty) write(file);
    return ok;
}

// Files earlier runs made for entries that got no button: named after one
// of this run's entries, with the bytes it would give them, named by no
// record and by no button of the pages this run read.
void DeskImport::sweepLeftovers() {
    // Only files the directory held at the start can be left over: a desk
    // that held no icon, batch file or script (a first import) is done.
    if (!files_.anyListed()) return;
    std::set<std::string> named, referenced;
    for (const auto& [key, item] : ledger_.items)
        named.insert(item.name);
    for (const auto& [file, p] : pages_)
        for (int i = 0; i <= p->lastIndex(); ++i)
            for (const std::string* field : {&p->entries()[i].icon, &p->entries()[i].program}) {
                const std::string name = folder_.nameIn(*field);
                if (!name.empty()) referenced.insert(ShortNames::upper(name));
            }
    const int removed = files_.sweep(named, referenced);
    if (removed > 0) say("removed", std::to_string(removed) + " files left by earlier runs");
}

namespace {

// The file name a page button's path ends in.
std::string lastName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return ShortNames::upper(cut == std::string::npos ? path : path.substr(cut + 1));
}

} // namespace

// Page files that no page of the desk shows and that hold nothing but
// buttons this import made (or nothing): what a run cut off between a new
// page and the page showing it left behind. Pages are walked only when
// such a file is there.
void DeskImport::sweepOrphanPages() {
    std::set<std::string> known;
    for (const auto& [key, p] : ledger_.pages)
        known.insert(lastName(p.file));
    known.insert(ShortNames::upper(DeskFiles::rootPage));
    std::vector<std::string> candidates;
    for (const std::string& name : folder_.listed())
        if (PageFile::isPageFileName(name) && !known.count(name) && folder_.has(name))
            candidates.push_back(name);
    if (candidates.empty()) return;
    std::set<std::string> reachable{ShortNames::upper(DeskFiles::rootPage)};
    std::vector<std::string> walk{DeskFiles::rootPage};
    while (!walk.empty()) {
        const std::string name = walk.back();
        walk.pop_back();
        PageFile p;
        // A page that cannot be read leads nowhere.
        if (folder_.has(name)) (void)p.read(desk_, folder_.pathOf(name));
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
        if (!p.read(desk_, folder_.pathOf(name)) && Dos::exists(folder_.pathOf(name))) continue;
        bool ours = true;
        for (int i = 0; i <= p.lastIndex() && ours; ++i) {
            const ButtonEntry& e = p.entries()[i];
            ours = e.isPage || std::any_of(ledger_.items.begin(), ledger_.items.end(),
                                           [&](const auto& item) {
                                               return ImportLedger::sameFields(item.second.fields,
                                                                               e);
                                           });
        }
        if (ours && Dos::remove(folder_.pathOf(name))) {
            folder_.removed(name);
            ++removed;
        }
    }
    if (removed > 0) say("removed", std::to_string(removed) + " pages no page shows");
}

// A button added by this run whose new files could not be made would start
// nothing: it goes again, as if it had found no room.
void DeskImport::unwritten(const std::string& name) {
    const auto added = addedHere_.find(name);
    if (added == addedHere_.end()) {
        skip(name, "cannot write its files in the desk directory");
        return;
    }
    const auto record = ledger_.items.find(added->second);
    if (record == ledger_.items.end()) return;
    PageFile& p = page(record->second.page);
    for (int i = 0; i <= p.lastIndex(); ++i)
        if (ImportLedger::sameFields(p.entries()[i], record->second.fields)) {
            p.first();
            while (p.entryCursor() < i)
                p.next();
            (void)p.dropCurrent();
            dirty_[record->second.page] = true;
            break;
        }
    --(movedHere_.count(added->second) ? counts_.moved : counts_.added);
    skip(record->second.fields.title, "cannot write its files in the desk directory");
    ledger_.items.erase(record);
}

// The pages this run made and the generic icons its buttons show, all at
// once, each whole in one step. No page of the desk shows a new page yet:
// the changed pages that do are written after them, so a run cut off
// meanwhile leaves only pages no page shows, which the next run sweeps.
// The names of the icons not made so, for the usual way; a page not made
// stays to be written with the others.
std::set<std::string> DeskImport::makeNewPages(const std::vector<Dos::NewFile>& icons) {
    std::vector<Dos::NewFile> files = icons;
    std::vector<std::string> pages;
    for (const std::string& file : newPages_) {
        const std::string name = folder_.nameIn(file);
        if (!dirty_[file] || name.empty() ||
            std::find(dropped_.begin(), dropped_.end(), file) != dropped_.end())
            continue;
        files.push_back({name, page(file).text()});
        pages.push_back(file);
    }
    const std::vector<bool> made = Dos::createWholeFiles(deskDir_, files);
    std::set<std::string> missed;
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (made[i])
            folder_.added(icons[i].name);
        else
            missed.insert(icons[i].name);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (made[icons.size() + i]) dirty_[pages[i]] = false;
    return missed;
}

bool DeskImport::finish() {
    bool ok = true;
    // The new icons, batch files and scripts, before the pages that name them.
    for (const std::string& name : files_.writeNew())
        unwritten(name);
    const struct {
        const char* name;
        IconPixels (*picture)();
    } generic[] = {{GenericIcons::application, GenericIcons::applicationPicture},
                   {GenericIcons::dosProgram, GenericIcons::dosPicture},
                   {GenericIcons::page, GenericIcons::pagePicture}};
    // A generic icon is made when a button of this run shows it.
    auto shown = [&](const std::string& icon) {
        for (const auto& [file, p] : pages_)
            for (int i = 0; i <= p->lastIndex(); ++i)
                if (dirty_[file] && p->entries()[i].icon == icon) return true;
        return false;
    };
    std::vector<Dos::NewFile> icons;
    for (const auto& g : generic)
        if (!folder_.has(g.name) && shown(deskDir_ + g.name)) {
            const IconBytes bytes = IconFile::encode(g.picture(), IconFile::currentVersion);
            icons.push_back({g.name, std::string(bytes.begin(), bytes.end())});
        }
    const std::set<std::string> missed = makeNewPages(icons);
    // They go to the disk while the other pages are written; the flush
    // after them then has those pages left to write.
    const std::string host = Dos::hostPath(deskDir_);
    std::thread early([host] { (void)HostFiles::syncFileSystem(host); });
    for (const auto& g : generic) {
        const std::string path = deskDir_ + g.name;
        if (!missed.count(g.name)) continue;
        if (IconFile::write(path, g.picture())) {
            folder_.added(g.name);
            continue;
        }
        // The buttons still name it (and show no picture until it is there).
        std::fprintf(out_, "tovimport: cannot write %s: %s\n", path.c_str(),
                     WriteFailure::reasonFor(path).c_str());
        ok = false;
    }
    if (!writePages()) ok = false;
    Dos::endReplacingWithoutSync();
    early.join();
    if (!Dos::flushDisk(deskDir_)) ok = false;
    if (!ledger_.save(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot write %s%s: %s\n", deskDir_.c_str(),
                     ImportLedger::fileName,
                     WriteFailure::reasonFor(deskDir_ + ImportLedger::fileName).c_str());
        ok = false;
    }
    // Pages no page shows any more, once the page that showed them is saved.
    for (const std::string& file : dropped_) {
        const std::string name = folder_.nameIn(file);
        if (ok && PageFile::isPageFileName(file) && Dos::remove(name.empty() ? file : folder_.pathOf(name)) &&
            !name.empty())
            folder_.removed(name);
    }
    sweepLeftovers();
    sweepOrphanPages();
    return ok;
}
