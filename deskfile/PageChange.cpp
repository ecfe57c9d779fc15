#include "deskfile/PageChange.h"

#include "deskfile/DeskPages.h"

#include <algorithm>

PageChange::PageChange(const Desk& desk, const std::string& path)
    : lock_(desk), desk_(desk), path_(path), own_(DeskPages::isOwnPageFile(desk, path)) {
    page_.read(desk_, path_);
}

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

void PageChange::select(int index) {
    page_.first();
    for (int i = 0; i < index; ++i)
        page_.next();
}

int PageChange::save() {
    return own_ ? page_.write(desk_, path_) : 0;
}
