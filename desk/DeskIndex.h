#pragma once
// Every button of the desk, read once from the page files: the top page and,
// through its page buttons, every page below it, down to the deepest level a
// page can be opened on. Each button keeps the chain of page buttons that
// leads from the top page to its own page, so that it can be reached the way
// the user would open those pages.

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "deskfile/ButtonEntry.h"

class PageFile;

// One page button on the way to a button: it lies on the page of the level
// before it, as entry `entryIndex`, and opens the page of the next level.
struct PageStep {
    std::string pageFile; // the page it opens (the button's path)
    std::string title;    // that page's title (the button's title)
    std::string password; // stored form, empty for none
    int entryIndex = 0;
};

struct IndexedButton {
    ButtonEntry entry;
    int entryIndex = 0;          // its place on its page
    std::vector<PageStep> chain; // empty for a button of the top page
    std::string lowerTitle;      // for matching without regard to case
    std::string lowerProgram;
    std::string chainText; // "Applications > Office"; the main title on the top page

    // The page file the button lies on.
    const std::string& pageFile(const std::string& topPage) const {
        return chain.empty() ? topPage : chain.back().pageFile;
    }
};

class DeskIndex {
  public:
    // Levels 0 to 4: a page button on the deepest level opens nothing.
    static constexpr int levels = 5;
    // Enough for five full levels of a large desk; pages past it are not read.
    static constexpr std::size_t capacity = 20000;

    // Reads the desk from its top page. A page that cannot be read, or one
    // already read through another page button, adds nothing.
    void read(const std::string& topPage, const std::string& mainTitle);

    const std::vector<IndexedButton>& buttons() const { return buttons_; }
    const std::string& topPage() const { return topPage_; }
    std::size_t pagesRead() const { return pagesRead_; }

    static std::string lower(const std::string& text);

  private:
    void readPage(const std::string& file, std::vector<PageStep>& chain);
    void add(const ButtonEntry& entry, int index, const std::vector<PageStep>& chain);
    static std::string pageKey(const std::string& file);

    std::vector<IndexedButton> buttons_;
    std::unordered_set<std::string> seen_;
    std::string topPage_;
    std::string mainTitle_;
    std::size_t pagesRead_ = 0;
};
