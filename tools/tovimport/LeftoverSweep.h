#pragma once
// The sweep at the end of a run of what earlier runs left in the desk
// directory: files made for entries that got no button, and page files
// no page shows that hold nothing but the import's own buttons.

#include "tools/tovimport/ImportSession.h"

class LeftoverSweep {
  public:
    explicit LeftoverSweep(ImportSession& session) : session_(session) {}

    void files();
    void orphanPages();

  private:
    ImportSession& session_;
};
