#pragma once
// `tovimport remove apps` and `tovimport remove dos FOLDER`: takes back what
// one import put on a desk. Every button still exactly as the import left
// it goes, with its icon, batch file and script; a page of the import goes
// once nothing is left on it; the import's records leave IMPORT.LST. A
// button the user changed, and a page that holds a button the user changed
// or added, stay, and the user is told which. The generic pictures imports
// share go when no button of the desk shows them any more.

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Desk.h"
#include "deskfile/PageFile.h"
#include "tools/tovimport/ImportLedger.h"

class ImportRemoval {
  public:
    using Owns = std::function<bool(const std::string& key)>;

    ImportRemoval(std::string deskDir, std::FILE* out);
    // Under the desk's lock (the caller's). ownItem and ownPage tell the
    // ledger's keys of this import. False when the desk could not be read or
    // written.
    bool run(const Owns& ownItem, const Owns& ownPage);

    // The keys of an import: the apps import's, or the DOS import's of one folder.
    static bool appsItem(const std::string& key);
    static bool appsPage(const std::string& key);
    static bool dosItem(const std::string& key, const std::string& folder);
    static bool dosPage(const std::string& key, const std::string& folder);

    int removedButtons = 0, removedPages = 0;
    int keptButtons = 0; // not as the import left them: changed or removed on the desk
    int keptPages = 0;   // holding buttons the user made or changed

  private:
    PageFile& page(const std::string& file);
    void removeButtons(const Owns& ownItem);
    bool removeEmptyPage(const std::string& key);
    std::string titleOf(const ImportLedger::Page& known);
    void removeFilesOf(const std::string& name);
    void removeUnusedGenericIcons();
    bool write();

    std::string deskDir_;
    Desk desk_;
    std::FILE* out_;
    ImportLedger ledger_;
    std::map<std::string, std::unique_ptr<PageFile>> pages_;
    std::map<std::string, bool> dirty_;
    std::vector<std::string> gone_; // page files to delete once the pages are written
};
