#pragma once
// What one run of the import holds while it changes a desk: the desk
// directory and its listing, the ledger, the pages read so far and which of
// them changed, the names of what it made, moved and dropped, and its
// counts. The classes that lay out the import's pages share one.

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "deskfile/PageFile.h"
#include "tools/tovimport/ChainCapacity.h"
#include "tools/tovimport/DeskFolder.h"
#include "tools/tovimport/ImportLedger.h"
#include "tools/tovimport/ItemFiles.h"

class ImportSession {
  public:
    struct Counts {
        int added = 0, updated = 0, unchanged = 0, leftAlone = 0, skipped = 0;
        int moved = 0; // buttons placed again on pages of a smaller size
    };

    // directory: the desk's directory as the desk names it, ending in '\'.
    ImportSession(std::string directory, std::FILE* output, bool verboseReport);
    ImportSession(const ImportSession&) = delete;
    ImportSession& operator=(const ImportSession&) = delete;

    // The page of that file as this run has it: read on first use.
    PageFile& page(const std::string& file);
    // The file is there, as the desk directory's listing says for its files.
    bool exists(const std::string& path) const;
    // A line of the verbose report.
    void say(const char* verb, const std::string& what);
    void skip(const std::string& what, const std::string& reason);
    ChainCapacity capacity() const { return ChainCapacity{pageSize}; }

    // DOS names: the same file whatever the case.
    static bool samePath(const std::string& a, const std::string& b);
    // The place of the page button to that file on the page; -1 when none.
    static int pageButtonIndex(const PageFile& page, const std::string& file);

    std::string deskDir;
    Desk desk; // the desk of deskDir, which its page files belong to
    std::FILE* out;
    bool verbose;
    bool restore = false; // imported buttons removed on the desk come back
    int pageSize = PageFile::capacity;
    ImportLedger ledger;
    DeskFolder folder;
    ItemFiles files{folder};
    std::map<std::string, std::unique_ptr<PageFile>> pages;
    std::map<std::string, bool> dirty;
    std::vector<std::string> newPages;           // in the order made: each after its parent
    std::vector<std::string> dropped;            // pages no page shows any more, deleted at the end
    std::map<std::string, std::string> keptName; // entries placed again keep their files' name
    std::set<std::string> movedHere;             // keys of the entries taken off to be placed again
    // Upper-case files of the pages of the user's buttons a split section laid
    // out again still shows: no run of letters takes one over for its own.
    std::set<std::string> keptPages;
    std::map<std::string, std::string> addedHere; // base name -> key of the entries this run added
    Counts counts;
};
