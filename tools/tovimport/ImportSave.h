#pragma once
// The saving of what one run of the import changed: the pages it made and
// the generic icons its buttons show, made whole in one step before any
// page shows them, then the pages that were there and changed.

#include <set>
#include <string>
#include <vector>

#include "platform/dos/Dos.h"
#include "tools/tovimport/ImportSession.h"

class ImportSave {
  public:
    explicit ImportSave(ImportSession& session) : session_(session) {}

    std::vector<Dos::NewFile> genericIconsShown();
    std::set<std::string> makeNewPages(const std::vector<Dos::NewFile>& icons);
    bool writeMissedIcons(const std::set<std::string>& missed);
    bool writePages();

  private:
    ImportSession& session_;
};
