/*
 * Flattens the tree of pages into two lists, buttons_ and pages_, linked by index. read clears the
 * earlier result and starts readPage on the top page; readPage fetches entries through
 * readEntries, stores them with add and calls itself for the pages below. The lookups start from a
 * button's page index, and chainOf climbs the parent indexes from there.
 */
#include "desk/DeskIndex.h"

#include "core/UsageCounts.h"
#include "deskfile/PageFile.h"
#include "desk/PageCache.h"
#include "platform/bios/CodePageLetters.h"

std::string DeskIndex::pageKey(const std::string& file) {
    return UsageCounts::pageKey(file);
}

void DeskIndex::read(const Desk& desk, const std::string& topPage, const std::string& mainTitle,
                     PageCache* cache) {
    desk_ = desk;
    cache_ = cache;
    buttons_.clear();
    pages_.clear();
    // Without this, a second read would take its pages for already seen and skip them.
    seen_.clear();
    topPage_ = topPage;
    mainTitle_ = mainTitle;
    if (cache) buttons_.reserve(cache->entriesKept());
    readPage(topPage, -1, PageStep{}, 0);
    // The cache is only borrowed for this read; the caller may destroy it afterwards.
    cache_ = nullptr;
}

// A page's entries, their places in today's form.
bool DeskIndex::readEntries(const std::string& file, std::vector<ButtonEntry>& entries) {
    if (cache_) {
        if (!cache_->read(file, entries)) return false;
    } else {
        PageFile page;
        if (!page.readAsStored(desk_, file)) return false;
        // lastIndex is a position, so one is added to reach the end of the range.
        entries.assign(page.entries().begin(), page.entries().begin() + (page.lastIndex() + 1));
    }
    for (ButtonEntry& entry : entries)
        PageFile::settlePlaces(desk_, entry);
    return true;
}

// Depth first, each page's buttons in file order, a page button followed by
// the page it opens: the order a user reading the desk page by page meets
// them. A page reached a second time (two page buttons naming one file, or a
// page naming a page above it) is read only the first time.
void DeskIndex::readPage(const std::string& file, int parent, const PageStep& step, int level) {
    // Marked before its entries are read, so a page that names itself ends here.
    if (!seen_.insert(pageKey(file)).second) return;
    std::vector<ButtonEntry> entries;
    if (!readEntries(file, entries)) return;
    // An index, not a reference, because the calls below append to pages_ and may move its
    // elements.
    const int self = static_cast<int>(pages_.size());
    IndexedPage indexed;
    indexed.file = file;
    indexed.parent = parent;
    indexed.step = step;
    indexed.level = level;
    if (parent < 0) {
        indexed.chainText = mainTitle_;
    } else {
        const std::string& above = pages_[static_cast<std::size_t>(parent)].chainText;
        // The main title is left out below the top page: the first level shows "Applications", the
        // next "Applications > Office".
        indexed.chainText = pages_[static_cast<std::size_t>(parent)].parent < 0
                                ? step.title
                                : above + " > " + step.title;
    }
    pages_.push_back(std::move(indexed));
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        ButtonEntry& entry = entries[static_cast<std::size_t>(i)];
        // With five levels, a button on level 4 fails 4 + 1 < 5 and opens nothing.
        const bool opens = entry.isPage == 1 && !entry.path.empty() && level + 1 < levels;
        // Copied before add moves the entry away, since the path, title and password are still
        // needed for the page below.
        const PageStep next = opens ? PageStep{entry.path, entry.title, entry.password, i} : PageStep{};
        add(std::move(entry), i, self);
        if (opens) readPage(next.pageFile, self, next, level + 1);
    }
}

void DeskIndex::add(ButtonEntry&& entry, int index, int page) {
    IndexedButton& button = buttons_.emplace_back();
    button.entry = std::move(entry);
    button.entryIndex = index;
    button.page = page;
    // Read from button.entry, because the parameter has been moved from.
    button.searchTitle = CodePageLetters::searchForm(button.entry.title);
    button.searchProgram = CodePageLetters::searchForm(button.entry.program);
}

const std::string& DeskIndex::pageFile(const IndexedButton& button) const {
    return pages_[static_cast<std::size_t>(button.page)].file;
}

const std::string& DeskIndex::chainText(const IndexedButton& button) const {
    return pages_[static_cast<std::size_t>(button.page)].chainText;
}

std::vector<PageStep> DeskIndex::chainOf(const IndexedButton& button) const {
    std::vector<PageStep> chain;
    // Climbs from the button's page and puts each step in front, so the chain reads from the top
    // down. The top page ends the walk, as no button opened it.
    for (int p = button.page; p >= 0 && pages_[static_cast<std::size_t>(p)].parent >= 0;
         p = pages_[static_cast<std::size_t>(p)].parent)
        chain.insert(chain.begin(), pages_[static_cast<std::size_t>(p)].step);
    return chain;
}
