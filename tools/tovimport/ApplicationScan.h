#pragma once
// The installed applications: every desktop entry under the "applications"
// folders of $XDG_DATA_HOME and $XDG_DATA_DIRS (subfolders too, whose names
// become part of the entry's id). An id found in an earlier folder hides the
// same id in later ones, whether it is shown or not, so a user's own Hidden
// entry takes an application off the list.

#include <string>
#include <vector>

#include "tools/tovimport/DesktopEntry.h"

class ApplicationScan {
  public:
    // The folders in the order they are searched.
    static std::vector<std::string> folders();
    void run();

    std::vector<DesktopEntry> shown;   // in the order found
    std::vector<DesktopEntry> skipped; // with their reasons
    int read = 0;                      // entries read, hidden twins not counted
};
