#pragma once
// The placing of buttons on a section's chain of pages: its first page
// found or made, a button put in the first free place of its last page,
// and when that page is full a "More" page made (or one of the user's
// pages gone on through), never below the deepest level.

#include <string>

#include "deskfile/PageFile.h"
#include "tools/tovimport/ImportSession.h"
#include "tools/tovimport/PageChain.h"

class ChainPlacer {
  public:
    explicit ChainPlacer(ImportSession& session) : session_(session) {}

    bool linkPage(const std::string& parent, const std::string& key, const std::string& title,
                  const std::string& file, int slot);
    std::string existingPage(const std::string& parent, const std::string& key,
                             const std::string& title);
    std::string subpage(const std::string& parent, const std::string& key,
                        const std::string& title);
    // The chain from its first page, through the More pages it has.
    PageChain chainFrom(const std::string& key, const std::string& first, int level);
    // A button on the chain: `remaining`, the chain's entries still to come
    // with this one; `placed`, the page it went on.
    bool place(PageChain& chain, const ButtonEntry& fields, int remaining, std::string& placed);
    // The button of those fields on a page of the chain, and that page.
    ButtonEntry* find(const PageChain& chain, const ButtonEntry& fields, std::string& file);
    bool linkReused(PageChain& chain);

  private:
    std::string newPage(const std::string& parent, const std::string& key, const std::string& title,
                        int slot);
    bool ensure(PageChain& chain);
    bool extend(PageChain& chain);
    bool makeRoom(PageChain& chain);
    int freeSlot(const PageFile& page, int preferred) const;

    ImportSession& session_;
};
