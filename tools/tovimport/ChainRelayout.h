#pragma once
// The re-layout of a section for the desk's display: pages an earlier run
// filled with more buttons than this run's pages hold (before the desk was
// shown on a smaller display) give up the import's own buttons and page
// buttons, to be placed again at this size; the user's buttons stay where
// the user has them.

#include <string>
#include <vector>

#include "tools/tovimport/ImportSession.h"
#include "tools/tovimport/PageChain.h"

class ChainRelayout {
  public:
    explicit ChainRelayout(ImportSession& session) : session_(session) {}

    std::vector<std::string> treeOf(const PageChain& chain, int& deepest);
    bool overFull(const std::vector<std::string>& pages);
    bool layOutAgain(PageChain& chain, const std::vector<std::string>& tree,
                     const std::vector<std::string>& titles, bool& split);

  private:
    // What laying pages out again takes off them: the import's own buttons
    // as it left them, and the page buttons to the pages below that it made.
    struct Clearing {
        std::vector<std::vector<int>> off; // per page, the places of the buttons that go
        std::vector<int> kept;             // per page, the user's buttons that stay
        std::vector<std::string> ours;     // the keys of the entries taken off
        int users = 0;                     // the user's buttons on all the pages
    };
    Clearing clearingOf(const std::vector<std::string>& tree);
    void clear(PageChain& chain, const std::vector<std::string>& tree, const Clearing& clearing,
               bool split);

    ImportSession& session_;
};
