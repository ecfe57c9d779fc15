#pragma once
// How many buttons the import's pages hold at a size of page: a chain of
// pages from a level down to the deepest (each full page's last place its
// "More" button), a page of that level split by first letters down to the
// deepest, and the runs of letters a section's titles are cut into.

#include <string>
#include <vector>

#include "tools/tovimport/LetterGroups.h"

class ChainCapacity {
  public:
    // The deepest level a page of the import lies on (the top page is 0).
    static constexpr int deepestLevel = 4;

    explicit ChainCapacity(int pageSize) : pageSize_(pageSize) {}

    int chain(int level) const;
    int split(int level) const;
    // The runs of letters for a section's titles: as many as `runs` page
    // buttons, each run a chain of its own, or split again when they do not fit.
    std::vector<LetterGroups::Group> runsFor(const std::vector<std::string>& titles, int level,
                                             int runs) const;

  private:
    int pageSize_;
};
