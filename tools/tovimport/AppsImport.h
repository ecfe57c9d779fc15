#pragma once
// `tovimport apps`: the installed applications as buttons on a page
// "Applications", one page for each main category present, named as desktop
// menus name them.

#include <string>
#include <vector>

#include "tools/tovimport/DesktopEntry.h"
#include "tools/tovimport/ImportItem.h"

class AppsImport {
  public:
    static constexpr const char* pageTitle = "Applications";
    static constexpr const char* groupKey = "apps";

    // The menu name of an entry's first main category, "Other" for none.
    static std::string sectionOf(const std::vector<std::string>& categories);
    // The button an entry becomes; its icon is looked up in the icon themes.
    static ImportItem itemOf(const DesktopEntry& entry, const std::string& iconFile);
};
