// Which program of a DOS program directory tovimport puts on its button.

#include <gtest/gtest.h>

#include "tools/tovimport/DosImport.h"

#include <vector>

namespace {

// Runs DosImport::choose over a table of directory listings: a program named like the directory
// wins whatever its letter case or size, otherwise the larger one, with set-up programs passed
// over while there is another.
TEST(DosImport, TheProgramIsChosenByItsNameAndTheFoldersSetupOnlyWhenAlone) {
    using P = DosImport::Program;
    struct Case {
        std::vector<P> programs;
        const char* directory;
        const char* chosen;
    };
    // PLAY.BAT with 30 beats SETUP.EXE with 90000, so names are weighed before sizes.
    const Case cases[] = {
        {{{"INSTALL.EXE", 90000}, {"KEEN4E.EXE", 200000}, {"README.BAT", 10}},
         "KEEN4E",
         "KEEN4E.EXE"},
        {{{"SETUP.EXE", 90000}, {"PLAY.BAT", 30}, {"CFG.EXE", 900}}, "Wolf3D", "PLAY.BAT"},
        {{{"DOOM.EXE", 700000}, {"DOOM.BAT", 40}, {"SETUP.EXE", 90000}}, "doom", "DOOM.EXE"},
        {{{"SETUP.COM", 100}}, "TOOLS", "SETUP.COM"},
        {{{"A.EXE", 10}, {"B.EXE", 900}}, "Something Else", "B.EXE"},
        {{{"commander keen.exe", 10}, {"x.exe", 900}}, "Commander Keen", "commander keen.exe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DosImport::choose(c.programs, c.directory, "GAMES"), c.chosen) << c.directory;
    EXPECT_EQ(DosImport::choose({}, "EMPTY", "GAMES"), "");
}

} // namespace
