#include "core/StartUp.h"

#include "core/CommandLine.h"
#include "core/DosPath.h"
#include "core/LaunchDirectory.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/os/HostFiles.h"
#include "support/DeskFilesFixture.h"

namespace {

// The tests' desk state, working on `desk`.
DeskState& stateOf(const Desk& desk) {
    testDeskState().desk = desk;
    return testDeskState();
}

class StartUpTest : public DeskFilesFixture {};

// The directory of the program's own file becomes current, on whichever
// drive holds it: the same as changing to the directory part of the
// program's path in DOS form.
TEST_F(StartUpTest, ProgramDirectoryBecomesCurrent) {
    const std::string programDirectory =
        std::filesystem::canonical("/proc/self/exe").parent_path().string();
    // Below C:, at the root of D:, below a C: that is not the host's root.
    const std::pair<std::string, char> tables[] = {
        {"C=/;D=" + root().string(), 'C'},
        {"C=/;D=" + programDirectory, 'D'},
        {"C=" + programDirectory + "/..;D=" + root().string(), 'C'},
    };
    for (const auto& [table, drive] : tables) {
        Dos::configureDrives(table);
        Dos::setDrive(3);
        EXPECT_TRUE(Dos::changeDirectory("D:\\"));
        StartUp::enterProgramDirectory();
        const std::string entered = Dos::currentDirectory();
        EXPECT_EQ(std::filesystem::current_path(), programDirectory) << table;

        const DosPath program(Dos::programPath());
        Dos::setDrive(3);
        Dos::setDrive(program.driveNumber());
        ASSERT_TRUE(Dos::changeDirectory(program.cdDirectory())) << table;
        EXPECT_EQ(entered, Dos::currentDirectory()) << table;
        EXPECT_EQ(entered[0], drive) << table;
    }
}

TEST_F(StartUpTest, PreviousLaunchFileIsDeleted) {
    put("APPBATCH.BAT", "@echo off\r\n");
    StartUp::deleteLaunchFile(desk_, CommandLine({"P"}));
    EXPECT_FALSE(exists("APPBATCH.BAT"));
    StartUp::deleteLaunchFile(desk_, CommandLine({"P"})); // none left: harmless
}

// The wrapper runs the launch file of the directory it is left in, which
// after a stop is the program's own: a stale one there goes too.
TEST_F(StartUpTest, AStaleLaunchFileInTheProgramDirectoryGoesToo) {
    makeDir("BIN");
    makeDir("CFG");
    put("BIN/APPBATCH.BAT", "@echo off\r\n");
    put("CFG/APPBATCH.BAT", "@echo off\r\n");
    desk_.dir = CommandLine::checkedConfigDir("D:\\CFG");
    ASSERT_TRUE(Dos::changeDirectory("D:\\BIN")); // as if the program lived there
    StartUp::deleteLaunchFile(desk_, CommandLine({"P"}));
    EXPECT_FALSE(exists("BIN/APPBATCH.BAT"));
    EXPECT_FALSE(exists("CFG/APPBATCH.BAT"));
}

// Launch directories of wrappers: one whose holder file no program holds
// goes with its files; one held by a live wrapper stays, and so does one
// without a holder file until nothing changed in it for a minute (its
// wrapper may be about to take the hold), and one holding more than files.
TEST_F(StartUpTest, LaunchDirectoriesGoOnlyOnceNoWrapperHoldsThem) {
    makeDir("CFG");
    desk_.dir = CommandLine::checkedConfigDir("D:\\CFG");
    const auto old = [&](const std::string& name) {
        std::filesystem::last_write_time(host(name), std::filesystem::file_time_type::clock::now() -
                                                         std::chrono::minutes(2));
    };
    for (const char* dir : {"TW000001.RUN", "TW000002.RUN", "TW000003.RUN", "TW000004.RUN",
                            "TW000005.RUN/SUB", "TW12.RUN"}) {
        makeDir(std::string("CFG/") + dir);
        put(std::string("CFG/") + dir + "/APPBATCH.BAT", "@echo off\r\n");
    }
    old("CFG/TW000001.RUN"); // never held, untouched for two minutes
    put("CFG/TW000003.RUN/RUN.LCK", "");
    const int live = HostFiles::holdAlive(host("CFG/TW000003.RUN/RUN.LCK").string());
    ASSERT_GE(live, 0);
    put("CFG/TW000004.RUN/RUN.LCK", ""); // its wrapper was killed
    put("CFG/TW000005.RUN/APPBATCH.BAT", "@echo off\r\n");
    old("CFG/TW000005.RUN");
    old("CFG/TW12.RUN");
    EXPECT_EQ(LaunchDirectory::sweepAbandoned(desk_), 2);
    EXPECT_FALSE(exists("CFG/TW000001.RUN"));
    EXPECT_TRUE(exists("CFG/TW000002.RUN/APPBATCH.BAT"));
    EXPECT_TRUE(exists("CFG/TW000003.RUN/APPBATCH.BAT"));
    EXPECT_FALSE(exists("CFG/TW000004.RUN"));
    EXPECT_TRUE(exists("CFG/TW000005.RUN/SUB"));
    EXPECT_TRUE(exists("CFG/TW000005.RUN/APPBATCH.BAT"));
    EXPECT_TRUE(exists("CFG/TW12.RUN/APPBATCH.BAT"));
    HostFiles::letGo(live);
}

TEST_F(StartUpTest, ConfigurationDefaultsWithoutFile) {
    testDeskState().settings.backgroundColor = 99;
    StartUp::readConfiguration(stateOf(desk_));
    EXPECT_EQ(testDeskState().settings.backgroundColor, 6);
    EXPECT_EQ(testDeskState().settings.blankerOn, 0);
    EXPECT_EQ(testDeskState().levelTitle[0], "Tovandel");
    EXPECT_EQ(testDeskState().blankDelay, 10 * 1092);
}

TEST_F(StartUpTest, BlankDelayFromMinutes) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"45", 49140}, {"99", 108108}, {"0", 0}, {"", 0}, {"x", 0}};
    for (const auto& [minutes, ticks] : cases) {
        std::string file;
        for (int i = 0; i < 14; ++i)
            file += "1\r\n";
        put("TB.GNF", file + "Home\r\n\r\n\r\n" + minutes + "\r\n\r\n\r\n");
        StartUp::readConfiguration(stateOf(desk_));
        EXPECT_EQ(testDeskState().blankDelay, ticks) << minutes;
        EXPECT_EQ(testDeskState().levelTitle[0], "Home");
    }
}

TEST_F(StartUpTest, RootPageIsCreatedOnlyWhenMissing) {
    makeDir("CFG");
    desk_.dir = "D:\\CFG\\";
    StartUp::ensureRootPage(stateOf(desk_));
    EXPECT_EQ(testDeskState().levelPageFile[0], "D:\\CFG\\PF-AA.AAA");
    EXPECT_EQ(bytes("CFG/PF-AA.AAA"), "\r\n-1\r\n");
    put("CFG/PF-AA.AAA", "\r\n0\r\nkept");
    StartUp::ensureRootPage(stateOf(desk_));
    EXPECT_EQ(bytes("CFG/PF-AA.AAA"), "\r\n0\r\nkept");
}

TEST_F(StartUpTest, LockMarkerLocksTheDeskAndStopsRearranging) {
    StartUp::probeLockedDesk(testDeskState());
    EXPECT_EQ(testDeskState().lockedMode, "");
    EXPECT_EQ(testDeskState().settings.arrangeIconsOption, 1);
    put("TB-9.TBI", "");
    StartUp::probeLockedDesk(testDeskState());
    EXPECT_EQ(testDeskState().lockedMode, "NM");
    EXPECT_EQ(testDeskState().settings.arrangeIconsOption, 0);
}

TEST_F(StartUpTest, UsageLineOnlyOnReturnWithLoggingOn) {
    const std::string log =
        "Editor\r\n" + std::to_string(Dos::time()) + "\r\nTue Mar 05 14:07:09 1996\r\n\r\n";
    put("LOG.TMP", log);
    StartUp::logReturn(stateOf(desk_), CommandLine({"P"}));
    testDeskState().settings.usageLog = 0;
    StartUp::logReturn(stateOf(desk_), CommandLine({"P", "D", "N", "0", "."}));
    EXPECT_EQ(bytes("LOG.TMP"), log);
    EXPECT_FALSE(exists("USAGE.LOG"));
    testDeskState().settings.usageLog = 1;
    StartUp::logReturn(stateOf(desk_), CommandLine({"P", "D", "N", "0", "."}));
    EXPECT_FALSE(exists("LOG.TMP"));
    EXPECT_TRUE(exists("USAGE.LOG"));
}

// A return start looks up by name only the files it needs: a desk
// directory holding thousands of the user's files is never read whole on
// the way to the first frame, not even for the names it finds missing (its
// own launch files, NUL). What a save cut short left is swept afterwards.
TEST_F(StartUpTest, AReturnStartReadsNoListingOfTheDeskDirectory) {
    makeDir("DESK");
    for (int i = 0; i < 50; ++i)
        put("DESK/X" + std::to_string(i) + ".DAT", "");
    put("DESK/notes.txt", "the user's");
    put("DESK/TB.GNF", "1\r\n1\r\n1\r\n1\r\n");
    put("DESK/PF-AA.AAA", "\r\n-1\r\n");
    put("DESK/MENUS.TMP", "D:\\DESK\\PF-AA.AAB\r\nGames\r\n");
    put("DESK/TSAAAAAA.$$$", "a save cut short");
    const std::string deskHost = host("DESK").string();
    const std::size_t before = DirectoryListing::readingsOf(deskHost);
    const CommandLine commandLine({"P", "V", "N", "1", "D:\\DESK"});
    Dos::cacheStartLookups(true);
    DeskState& state = stateOf(StartUp::evaluateCommandLine(commandLine));
    StartUp::deleteLaunchFile(state.desk, commandLine);
    StartUp::readConfiguration(state);
    StartUp::ensureRootPage(state);
    StartUp::logReturn(state, commandLine);
    StartUp::probeLockedDesk(state);
    EXPECT_EQ(StartUp::restoreLevels(state, commandLine.levelCount()), 1);
    Dos::cacheStartLookups(false);
    EXPECT_EQ(DirectoryListing::readingsOf(deskHost), before);
    EXPECT_EQ(state.levelTitle[1], "Games");
    EXPECT_TRUE(exists("DESK/TSAAAAAA.$$$"));

    StartUp::sweepLeftovers(state.desk);
    EXPECT_FALSE(exists("DESK/TSAAAAAA.$$$"));
    EXPECT_TRUE(exists("DESK/notes.txt"));
}

// The options stored under another case are still found: a name missing
// as stored is looked for in every case, reading the directory then.
TEST_F(StartUpTest, OptionsStoredInAnotherCaseAreStillRead) {
    makeDir("DESK");
    put("DESK/tb.gnf", "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n6\r\n0\r\n4\r\n63\r\n63\r\n7\r\n0\r\n1\r\nHome\r\n");
    desk_.dir = "D:\\DESK\\";
    StartUp::readConfiguration(stateOf(desk_));
    EXPECT_EQ(testDeskState().levelTitle[0], "Home");
}

struct LevelCase {
    const char* name;
    const char* menus; // nullptr: no MENUS.TMP
    int asked;
    // Counts levels for which both lines, page file and title, were there.
    int restored;
};

TEST_F(StartUpTest, SavedLevelsAreRestoredAsFarAsComplete) {
    const std::string two = "D:\\PF-AA.AAB\r\nGames\r\nD:\\PF-AA.AAC\r\nOld games\r\n";
    const LevelCase cases[] = {
        {"both levels", two.c_str(), 2, 2},
        {"level 0 reads nothing", two.c_str(), 0, 0},
        {"more asked than saved", two.c_str(), 4, 2},
        {"title missing", "D:\\PF-AA.AAB\r\nGames\r\nD:\\PF-AA.AAC\r\n", 2, 1},
        {"no file", nullptr, 3, 0},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        testDeskState() = DeskState();
        if (c.menus) put("MENUS.TMP", c.menus);
        EXPECT_EQ(StartUp::restoreLevels(stateOf(desk_), c.asked), c.restored);
        EXPECT_FALSE(exists("MENUS.TMP"));
        if (c.restored >= 1) {
            EXPECT_EQ(testDeskState().levelPageFile[1], "D:\\PF-AA.AAB");
            EXPECT_EQ(testDeskState().levelTitle[1], "Games");
        }
        if (c.restored >= 2) {
            EXPECT_EQ(testDeskState().levelTitle[2], "Old games");
        }
        EXPECT_EQ(testDeskState().levelPageFile[c.restored + 1], "");
    }
}

TEST_F(StartUpTest, OverlongLevelLinesAreCut) {
    put("MENUS.TMP", std::string(70, 'P') + "\r\n" + std::string(30, 'T') + "\r\n");
    ASSERT_EQ(StartUp::restoreLevels(stateOf(desk_), 1), 1);
    EXPECT_EQ(testDeskState().levelPageFile[1], std::string(60, 'P'));
    EXPECT_EQ(testDeskState().levelTitle[1], std::string(24, 'T'));
}

} // namespace
