/*
 * Edits one page file in memory: the constructor reads it under the lock, callers match the
 * buttons they showed against that copy and alter it, and save journals the file before replacing
 * it. Without save the edits are dropped.
 */
#include "deskfile/PageChange.h"

#include "deskfile/DeskPages.h"

#include <algorithm>

PageChange::PageChange(const Desk& desk, const std::string& path, const char* label)
    : change_(desk, label), desk_(desk), path_(path), own_(DeskPages::isOwnPageFile(desk, path)) {
    // A missing page reads as an empty one; one that is there but cannot be
    // read is never written over (PageFile::write refuses it).
    if (!change_.busy()) (void)page_.read(desk_, path_);
}

const char* PageChange::refusal() const {
    if (change_.busy()) return DeskLock::busyMessage;
    return own_ ? nullptr : DeskPages::notOwnPage;
}

// Equal buttons are told apart by taken: with twins at 2 and 5, passing {2} yields 5.
int PageChange::find(const ButtonEntry& shown, const std::vector<int>& taken) const {
    for (int i = 0; i <= page_.lastIndex(); ++i)
        if (page_.entries()[i] == shown && std::find(taken.begin(), taken.end(), i) == taken.end())
            return i;
    return -1;
}

bool PageChange::unchanged(const PageFile& shown) const {
    if (shown.lastIndex() != page_.lastIndex()) return false;
    for (int i = 0; i <= page_.lastIndex(); ++i)
        if (!(shown.entries()[i] == page_.entries()[i])) return false;
    return true;
}

// Stepping wraps past the last entry, so on three entries an index of 4 lands on 1; pass an index
// find returned, not -1.
void PageChange::select(int index) {
    page_.first();
    for (int i = 0; i < index; ++i)
        page_.next();
}

bool PageChange::save() {
    if (!own_ || change_.busy()) return false;
    keep(path_);
    return page_.write(desk_, path_);
}

// Resolves the name through locate as PageFile::write does, so the journal names the file that is
// really replaced.
void PageChange::keep(const std::string& pageFile) {
    change_.keep(DeskPages::pagePath(desk_, PageFile::locate(desk_, pageFile)));
}

void PageChange::keepNew(const std::string& pageFile) {
    change_.keepNew(DeskPages::pagePath(desk_, PageFile::locate(desk_, pageFile)));
}
