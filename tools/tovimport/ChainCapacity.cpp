/*
 * Works out how many buttons fit from the page size and the levels left.
 */
#include "tools/tovimport/ChainCapacity.h"

#include <algorithm>
#include <cstddef>

int ChainCapacity::chain(int level) const {
    // With 20 places, level 3 holds 1 * 19 + 20 = 39: the deepest page needs no More button.
    return (deepestLevel - level) * (pageSize_ - 1) + pageSize_;
}

int ChainCapacity::split(int level) const {
    if (level >= deepestLevel) return pageSize_;
    return std::max(chain(level), pageSize_ * split(level + 1));
}

std::vector<LetterGroups::Group> ChainCapacity::runsFor(const std::vector<std::string>& titles,
                                                        int level, int runs) const {
    if (runs < 1) return {};
    const auto most = static_cast<std::size_t>(runs);
    auto groups = LetterGroups::split(titles, chain(level + 1), most);
    // No runs came out at the size of a plain chain, so each may now be as large as a further
    // split holds.
    if (groups.empty()) groups = LetterGroups::split(titles, split(level + 1), most);
    return groups;
}
