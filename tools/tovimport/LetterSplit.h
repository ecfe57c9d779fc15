#pragma once
// The split of a section by first letters: which chain each of its entries
// goes to, its page holding a page button for each run of letters when it
// holds more than one chain shows. A section split before keeps its runs
// where new entries fit in them; one laid out again for the desk's display
// has its runs chosen again.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "tools/tovimport/ChainRelayout.h"
#include "tools/tovimport/ImportItem.h"
#include "tools/tovimport/ImportSession.h"
#include "tools/tovimport/LetterGroups.h"
#include "tools/tovimport/PageChain.h"

class LetterSplit {
  public:
    LetterSplit(ImportSession& session, ChainRelayout& relayout)
        : session_(session), relayout_(relayout) {}

    // items[first, first + count): the section's entries, in the order of
    // placing; chainOf: the chain each entry goes to; chains: where the
    // chains of its runs are kept.
    void layout(PageChain& chain, const std::vector<ImportItem>& items, std::size_t first,
                std::size_t count, std::deque<PageChain>& chains, std::vector<PageChain*>& chainOf);

  private:
    bool emptyOwnChain(PageChain& chain);
    std::vector<LetterGroups::Group> keptRuns(const PageChain& chain,
                                              const std::vector<std::string>& titles,
                                              const std::vector<LetterGroups::Group>& chosen,
                                              std::vector<std::string>& keys);
    int usersButtons(const PageChain& chain);

    ImportSession& session_;
    ChainRelayout& relayout_;
};
