#pragma once
// The import's page of sections: a page button for each section (its
// category) on the import's page, going on to its More pages as any button
// does, each section's chain starting on the level its page button leads
// to; laid out again when it holds more buttons than the desk shows.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/tovimport/ChainPlacer.h"
#include "tools/tovimport/ChainRelayout.h"
#include "tools/tovimport/ImportItem.h"
#include "tools/tovimport/ImportSession.h"
#include "tools/tovimport/LetterSplit.h"
#include "tools/tovimport/PageChain.h"

class SectionsPage {
  public:
    SectionsPage(ImportSession& session, ChainPlacer& placer, ChainRelayout& relayout,
                 LetterSplit& split)
        : session_(session), placer_(placer), relayout_(relayout), split_(split) {}

    // sections: each section's [first, end) of the items.
    std::vector<PageChain*>
    placeSections(PageChain& top, const std::vector<ImportItem>& items,
                  const std::vector<std::pair<std::size_t, std::size_t>>& sections,
                  std::deque<PageChain>& chains, std::vector<PageChain*>& chainOf);
    void forgetIfEmpty(PageChain& chain);

  private:
    std::string shownSection(const PageChain& top, const std::string& key, const std::string& title,
                             int& level);
    bool clearSections(PageChain& top, std::map<std::string, std::string>& takenOff);
    std::string placeSection(PageChain& top, const std::string& key, const std::string& title,
                             std::string file, int remaining, int& level);

    ImportSession& session_;
    ChainPlacer& placer_;
    ChainRelayout& relayout_;
    LetterSplit& split_;
};
