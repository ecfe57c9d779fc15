#include "desk/DeskIndex.h"

#include "core/DeskState.h"
#include "deskfile/PageFile.h"

std::string DeskIndex::lower(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// DOS names do not tell case apart.
std::string DeskIndex::pageKey(const std::string& file) {
    std::string key = file;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

void DeskIndex::read(const std::string& topPage, const std::string& mainTitle) {
    buttons_.clear();
    seen_.clear();
    pagesRead_ = 0;
    topPage_ = topPage;
    mainTitle_ = mainTitle;
    std::vector<PageStep> chain;
    readPage(topPage, chain);
}

// Depth first, each page's buttons in file order, a page button followed by
// the page it opens: the order a user reading the desk page by page meets
// them. A page reached a second time (two page buttons naming one file, or a
// page naming a page above it) is read only the first time.
void DeskIndex::readPage(const std::string& file, std::vector<PageStep>& chain) {
    if (buttons_.size() >= capacity || !seen_.insert(pageKey(file)).second) return;
    PageFile page;
    if (!page.read(deskState().desk, file)) return;
    ++pagesRead_;
    for (int i = 0; i <= page.lastIndex() && buttons_.size() < capacity; ++i) {
        const ButtonEntry& entry = page.entries()[static_cast<std::size_t>(i)];
        add(entry, i, chain);
        const bool opens = entry.isPage == 1 && !entry.path.empty();
        if (!opens || static_cast<int>(chain.size()) + 1 >= levels) continue;
        chain.push_back(PageStep{entry.path, entry.title, entry.password, i});
        readPage(entry.path, chain);
        chain.pop_back();
    }
}

void DeskIndex::add(const ButtonEntry& entry, int index, const std::vector<PageStep>& chain) {
    IndexedButton button;
    button.entry = entry;
    button.entryIndex = index;
    button.chain = chain;
    button.lowerTitle = lower(entry.title);
    button.lowerProgram = lower(entry.program);
    if (chain.empty()) button.chainText = mainTitle_;
    for (const PageStep& step : chain) {
        if (!button.chainText.empty()) button.chainText += " > ";
        button.chainText += step.title;
    }
    buttons_.push_back(std::move(button));
}
