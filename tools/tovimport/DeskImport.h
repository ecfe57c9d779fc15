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

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"
#include "tools/tovimport/DeskFolder.h"
#include "tools/tovimport/ImportItem.h"
#include "tools/tovimport/ImportLedger.h"
#include "tools/tovimport/ItemFiles.h"
#include "tools/tovimport/LetterGroups.h"

class DeskImport {
  public:
    struct Counts {
        int added = 0, updated = 0, unchanged = 0, leftAlone = 0, skipped = 0;
        int moved = 0; // buttons placed again on pages of a smaller size
    };
    static constexpr int deepestLevel = 4;
    static constexpr const char* moreTitle = "More";
    // A More page that still holds the user's buttons when its section is
    // split by first letters: shown on the split page under this title.
    static constexpr const char* yoursTitle = "Your buttons";

    // deskDir: the desk's directory as the desk names it, ending in '\'.
    DeskImport(std::string deskDir, std::FILE* out, bool verbose);
    // Imported buttons removed on the desk come back (a button changed on
    // the desk, which still starts the same program, stays the user's).
    void restoreRemoved() { restore_ = true; }
    // The buttons a page of the import holds: 20, or 15 for a desk shown on
    // an EGA screen, where the last row lies below the screen.
    // Pages an earlier run filled with more are laid out again at that size.
    void holdPerPage(int buttons) { pageSize_ = buttons; }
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

    void skip(const std::string& what, const std::string& reason);
    const Counts& counts() const { return counts_; }

  private:
    // The pages of one section: its own page, then the "More" pages after
    // it. Empty until its first button needs a place.
    // A section too long for its chain is split by first letters: its page
    // holds a page button for each run of letters, each run's page is a
    // chain of its own (or split again), one level down.
    struct Chain {
        std::string key;
        std::vector<std::string> files;
        int firstLevel = 1;
        std::string parent; // the page holding the section's page button
        std::string title;  // that page button's title
        Chain* up = nullptr; // the split page holding it, instead of parent
        int pending = 0;     // its entries still without a button
        // Pages of the chain laid out again that still hold the user's
        // buttons: the chain goes on through them before any new page.
        std::deque<std::string> reuse;
        // Split after being laid out again: the pages of the user's buttons
        // below it that get a page button of their own (file, title).
        std::vector<std::pair<std::string, std::string>> keptLinks;
    };
    // What laying pages out again takes off them: the import's own buttons
    // as it left them, and the page buttons to the pages below that it made.
    struct Clearing {
        std::vector<std::vector<int>> off; // per page, the places of the buttons that go
        std::vector<int> kept;             // per page, the user's buttons that stay
        std::vector<std::string> ours;     // the keys of the entries taken off
        int users = 0;                     // the user's buttons on all the pages
    };
    // How many buttons a chain from a level down to the deepest holds, and
    // how many a page of that level split down to the deepest.
    int chainCapacity(int level) const;
    int splitCapacity(int level) const;

    PageFile& page(const std::string& file);
    std::string existingPage(const std::string& parent, const std::string& key,
                             const std::string& title);
    std::string subpage(const std::string& parent, const std::string& key,
                        const std::string& title);
    std::string newPage(const std::string& parent, const std::string& key, const std::string& title,
                        int slot);
    Chain chainFrom(const std::string& key, const std::string& first, int level);
    bool ensure(Chain& chain);
    bool emptyOwnChain(Chain& chain);
    std::vector<std::string> treeOf(const Chain& chain, int& deepest);
    bool overFull(const std::vector<std::string>& pages);
    Clearing clearingOf(const std::vector<std::string>& tree);
    bool layOutAgain(Chain& chain, const std::vector<std::string>& tree,
                     const std::vector<std::string>& titles, bool& split);
    void clear(Chain& chain, const std::vector<std::string>& tree, const Clearing& clearing,
               bool split);
    int usersButtons(const Chain& chain);
    std::vector<LetterGroups::Group> keptRuns(const Chain& chain,
                                              const std::vector<std::string>& titles,
                                              const std::vector<LetterGroups::Group>& chosen,
                                              std::vector<std::string>& keys);
    std::vector<LetterGroups::Group> groupsFor(const std::vector<std::string>& titles, int level,
                                               int runs) const;
    bool linkPage(const std::string& parent, const std::string& key, const std::string& title,
                  const std::string& file, int slot);
    int freeSlot(const PageFile& page, int preferred) const;
    bool linkReused(Chain& chain);
    std::string shownSection(const Chain& top, const std::string& key, const std::string& title,
                             int& level);
    bool clearSections(Chain& top, std::map<std::string, std::string>& takenOff);
    std::string placeSection(Chain& top, const std::string& key, const std::string& title,
                             std::string file, int remaining, int& level);
    std::vector<Chain*> placeSections(Chain& top, const std::vector<ImportItem>& items,
                                      const std::vector<std::pair<std::size_t, std::size_t>>& sections,
                                      std::deque<Chain>& chains, std::vector<Chain*>& chainOf);
    void forgetIfEmpty(Chain& chain);
    void layout(Chain& chain, const std::vector<ImportItem>& items, std::size_t first,
                std::size_t count, std::deque<Chain>& chains, std::vector<Chain*>& chainOf);
    bool extend(Chain& chain);
    bool makeRoom(Chain& chain);
    bool place(Chain& chain, const ButtonEntry& fields, int remaining, std::string& placed);
    ButtonEntry* find(const Chain& chain, const ButtonEntry& fields, std::string& file);

    void importItem(Chain& chain, const ImportItem& item);
    void unwritten(const std::string& name);
    bool removedFrom(const Chain& chain, const ButtonEntry& wanted);
    bool exists(const std::string& path) const;
    std::set<std::string> makeNewPages(const std::vector<Dos::NewFile>& icons);
    bool writePages();
    void sweepLeftovers();
    void sweepOrphanPages();
    void say(const char* verb, const std::string& what);

    std::string deskDir_;
    Desk desk_; // the desk of deskDir_, which its page files belong to
    std::FILE* out_;
    bool verbose_;
    bool restore_ = false;
    int pageSize_ = PageFile::capacity;
    ImportLedger ledger_;
    DeskFolder folder_;
    ItemFiles files_{folder_};
    std::map<std::string, std::unique_ptr<PageFile>> pages_;
    std::map<std::string, bool> dirty_;
    std::vector<std::string> newPages_; // in the order made: each after its parent
    std::vector<std::string> dropped_;  // pages no page shows any more, deleted at the end
    std::map<std::string, std::string> keptName_; // entries placed again keep their files' name
    std::set<std::string> movedHere_; // keys of the entries taken off to be placed again
    // Upper-case files of the pages of the user's buttons a split section laid
    // out again still shows: no run of letters takes one over for its own.
    std::set<std::string> keptPages_;
    std::map<std::string, std::string> addedHere_; // base name -> key of the entries this run added
    Counts counts_;
};
