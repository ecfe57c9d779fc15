#pragma once
// Puts imported buttons on a desk: one page button on the top page for the
// import (reused when present), under it a page per section, and the
// buttons on those pages, 20 to a page: when more follow, the 20th place
// holds a "More" page button, never below the fifth page level. Commands
// too long for a button go into a batch file in the desk directory, icons
// are written there as .ICN files. A second run finds what it made through
// its ledger: buttons still as it left them are updated, ones the user
// changed or removed are left alone, new ones are added, none twice.
// Pages it filled with more buttons than this run's pages hold (before the
// desk was shown on a smaller display) are laid out again at this size,
// a section split by first letters with all its pages and its runs of
// letters chosen again, the user's buttons staying where the user has them.
// The sections' page buttons go on the import's page as any button does
// (on to its More pages), and a section lies on the level its page button
// leads to: one that lands a level deeper is laid out again from there.
// The placing on a chain of pages, the re-layout, the split by first
// letters, the page of sections, the saving of the pages and the sweep of
// leftovers are classes of their own, sharing the run's ImportSession.

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/Dos.h"
#include "tools/tovimport/ChainPlacer.h"
#include "tools/tovimport/ChainRelayout.h"
#include "tools/tovimport/ImportItem.h"
#include "tools/tovimport/ImportSession.h"
#include "tools/tovimport/ItemFiles.h"
#include "tools/tovimport/LetterSplit.h"
#include "tools/tovimport/PageChain.h"
#include "tools/tovimport/SectionsPage.h"

class DeskImport {
  public:
    using Counts = ImportSession::Counts;

    // deskDir: the desk's directory as the desk names it, ending in '\'.
    DeskImport(std::string deskDir, std::FILE* out, bool verbose);
    // Imported buttons removed on the desk come back (a button changed on
    // the desk, which still starts the same program, stays the user's).
    void restoreRemoved() { session_.restore = true; }
    // The buttons a page of the import holds: 20, or 15 for a desk shown on
    // an EGA screen, where the last row lies below the screen.
    // Pages an earlier run filled with more are laid out again at that size.
    void holdPerPage(int buttons) { session_.pageSize = buttons; }
    ~DeskImport();

    // Reads the ledger; false (and a message) when the desk cannot be used.
    bool begin();
    // Brings one import's buttons onto the desk. groupKey names the import
    // in the ledger ("apps", "dos:/srv/games"), groupTitle its page button.
    // The items are placed in the order placedBefore gives; settle, when
    // given, is called for each just before it is placed, to fill in what
    // was still being made (its icon).
    bool run(const std::string& groupKey, const std::string& groupTitle,
             std::vector<ImportItem> items, const std::function<void(ImportItem&)>& settle = {});
    // The order of placing: by section, then by title.
    static bool placedBefore(const ImportItem& a, const ImportItem& b);
    // Writes the changed pages and the ledger; false when any could not be written.
    bool finish();

    void skip(const std::string& what, const std::string& reason) { session_.skip(what, reason); }
    const Counts& counts() const { return session_.counts; }

  private:
    static std::vector<ImportItem> inPlacingOrder(std::vector<ImportItem> items);
    std::string filesName(const ImportItem& item);
    void importItem(PageChain& chain, const ImportItem& item);
    bool updateKnown(const PageChain& chain, const ImportItem& item, const ItemFiles::Plan& plan,
                     const ButtonEntry& wanted, const std::string& name);
    void placeNew(PageChain& chain, const ImportItem& item, const ItemFiles::Plan& plan,
                  const ButtonEntry& wanted, const std::string& name);
    void unwritten(const std::string& name);
    bool removedFrom(const PageChain& chain, const ButtonEntry& wanted);

    ImportSession session_;
    ChainPlacer placer_{session_};
    ChainRelayout relayout_{session_};
    LetterSplit split_{session_, relayout_};
    SectionsPage sections_{session_, placer_, relayout_, split_};
};
