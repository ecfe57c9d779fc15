#pragma once
// Every button of the desk, read once from the page files: the top page and,
// through its page buttons, every page below it, down to the deepest level a
// page can be opened on, however many there are. Each page keeps the page
// button that opens it, so that a button can be reached the way the user
// would open the pages above it.

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Desk.h"
#include "deskfile/ButtonEntry.h"

class PageCache;

// One page button on the way to a button: it lies on the page of the level
// before it, as entry `entryIndex`, and opens the page of the next level.
struct PageStep {
    std::string pageFile; // the page it opens (the button's path)
    std::string title;    // that page's title (the button's title)
    std::string password; // stored form, empty for none
    int entryIndex = 0;
};

// A page read: the file, the page button that opened it (none for the top
// page) on the page `parent`, and the chain of titles shown in Find.
struct IndexedPage {
    std::string file;
    int parent = -1; // index of the page holding the step; -1 for the top page
    PageStep step;
    int level = 0;
    std::string chainText; // "Applications > Office"; the main title on the top page
};

struct IndexedButton {
    ButtonEntry entry;
    int entryIndex = 0;       // its place on its page
    int page = 0;             // index of its page in DeskIndex::pages()
    std::string searchTitle;  // the title's search form (lower case, no accents)
    std::string searchProgram;
};

class DeskIndex {
  public:
    // Levels 0 to 4: a page button on the deepest level opens nothing.
    static constexpr int levels = 5;

    // Reads the desk from its top page. A page that cannot be read, or one
    // already read through another page button, adds nothing. With a cache,
    // each page unchanged since it was last read is taken from it.
    void read(const Desk& desk, const std::string& topPage, const std::string& mainTitle,
              PageCache* cache = nullptr);

    const std::vector<IndexedButton>& buttons() const { return buttons_; }
    const std::vector<IndexedPage>& pages() const { return pages_; }
    const std::string& topPage() const { return topPage_; }
    std::size_t pagesRead() const { return pages_.size(); }

    // The page file a button lies on, and the page buttons leading to it
    // from the top page (empty for a button of the top page).
    const std::string& pageFile(const IndexedButton& button) const;
    std::vector<PageStep> chainOf(const IndexedButton& button) const;
    const std::string& chainText(const IndexedButton& button) const;

    // DOS names do not tell case apart: the form two names of one page share.
    static std::string pageKey(const std::string& file);

  private:
    void readPage(const std::string& file, int parent, const PageStep& step, int level);
    void add(ButtonEntry&& entry, int index, int page);
    bool readEntries(const std::string& file, std::vector<ButtonEntry>& entries);

    std::vector<IndexedButton> buttons_;
    std::vector<IndexedPage> pages_;
    std::unordered_set<std::string> seen_;
    Desk desk_;
    PageCache* cache_ = nullptr;
    std::string topPage_;
    std::string mainTitle_;
};
