// How tovimport shortens a long name to a button title.

#include <gtest/gtest.h>

#include "tools/tovimport/ButtonTitle.h"

namespace {

TEST(ButtonTitle, LongNamesAreCutAtAWordBoundary) {
    struct Case {
        const char* name;
        const char* title;
    };
    // The limit is 20 characters: a name of exactly 20 stays whole, while "Disk Usage - Analyzer"
    // has 21 and also loses the dash left dangling. A hyphen counts as a boundary, and a single
    // word longer than the limit is cut hard at 20.
    for (const Case& c :
         {Case{"Text Editor", "Text Editor"}, Case{"Exactly twenty chars", "Exactly twenty chars"},
          Case{"A Very Long Application Name", "A Very Long"},
          Case{"LibreOffice Impress Presentation", "LibreOffice Impress"},
          Case{"Supercalifragilisticexpialidocious", "Supercalifragilistic"},
          Case{"GNU Image Manipulation Program", "GNU Image"},
          Case{"Disk Usage - Analyzer", "Disk Usage"},
          Case{"  Tabs\tand  blanks  ", "Tabs and blanks"},
          Case{"Textbearbeitungs-Einstellungen", "Textbearbeitungs"},
          Case{"Ein Textbearbeitungs-Programm", "Ein Textbearbeitungs"}}) {
        EXPECT_EQ(ButtonTitle::shortened(c.name), c.title) << c.name;
        EXPECT_LE(ButtonTitle::shortened(c.name).size(), 20u);
    }
    // The cut lands exactly on the space after 14 characters, so "Keen" must survive.
    EXPECT_EQ(ButtonTitle::shortened("Commander Keen Vorticons", 14), "Commander Keen");
}

} // namespace
