#pragma once
// The listing part of the last list the file chooser built, kept while its
// directory stays as it was: opening the chooser again on a large directory
// costs no reading of it. The program's top makes the one of a run (a
// member of the desk's DeskApp, a test's own); while it lives the chooser's
// lists use it, and its end hands them back to the one it replaced, if any.

#include "icons/ChooserList.h"
#include "platform/machine/InstalledMachine.h"

#include <string>
#include <vector>

class ChooserListing : public InstalledMachine<ChooserListing> {
  public:
    std::string stamp; // the directory's, empty when it had none
    ChooserList::Extensions extensions;
    bool programs = false;
    std::vector<std::string> entries;
};
