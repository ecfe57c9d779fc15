#include <gtest/gtest.h>

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DriveTable.h"
#include "platform/dos/ShortNames.h"
#include "platform/dos/UniqueNames.h"
#include "platform/os/HostFileSystem.h"
#include "platform/os/HostProcess.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace {

class DosMachineTest : public ::testing::Test, protected ScratchDrive {
  protected:
    void TearDown() override {
        EXPECT_TRUE(HostProcess::setEnvironment("TOVANDEL_DOS_STATE", ""));
    }
    std::string useStateFile() {
        const std::string path = host("state.txt").string();
        EXPECT_TRUE(HostProcess::setEnvironment("TOVANDEL_DOS_STATE", path));
        return path;
    }
};

TEST_F(DosMachineTest, StartsOnTheDriveHoldingTheWorkingDirectory) {
    makeDir("Games/Doom");
    Dos::configureDrives("C=/;D=" + root().string() + ";E=" + host("Games").string());
    DosMachine::installed().startIn(host("Games/Doom").string());
    EXPECT_EQ(Dos::currentDirectory(), "E:\\DOOM"); // the longest root wins
    DosMachine::installed().startIn(host("").string());
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");
    Dos::configureDrives("D=" + root().string());
    DosMachine::installed().startIn("/usr");
    // No drive holds it: the first drive that is there, not an unmapped C:
    // whose failure would be left pending for the next look at a file.
    EXPECT_EQ(Dos::currentDrive(), drive());
}

TEST(DosDriveTable, ADirectoryNoDriveReachesGetsTheLastFreeLetterBeforeZ) {
    DriveTable table;
    HostFileSystem files;
    table.configure("C=/usr;D=/var", files);
    EXPECT_EQ(table.reach("/usr/lib/tovandel", files), 2); // C: holds it already
    EXPECT_EQ(table.reach("/opt/tovandel", files), 'Y' - 'A');
    EXPECT_EQ(table.root('Y' - 'A'), "/opt/tovandel");
    EXPECT_EQ(table.reach("/opt/tovandel/bin", files), 'Y' - 'A'); // now reached
    table.configure("Y=/usr;D=/var", files);
    EXPECT_EQ(table.reach("/opt", files), 'X' - 'A');
    EXPECT_FALSE(table.mapped('Z' - 'A'));
}

TEST_F(DosMachineTest, SharedStateFollowsEveryChangeAndIsTakenBack) {
    makeDir("Config");
    const std::string state = useStateFile();
    Dos::setDrive(drive());
    ASSERT_TRUE(Dos::changeDirectory("\\CONFIG"));
    EXPECT_EQ(bytes("state.txt"), "D\nC:/\nD:/Config\n");
    // Written over in place: a shorter state leaves nothing of the longer.
    ASSERT_TRUE(Dos::changeDirectory("\\"));
    EXPECT_EQ(bytes("state.txt"), "D\nC:/\nD:/\n");
    ASSERT_TRUE(Dos::changeDirectory("\\CONFIG"));
    EXPECT_EQ(bytes("state.txt"), "D\nC:/\nD:/Config\n");

    // Another program (the batch interpreter's child) moved elsewhere.
    put("state.txt", "C\nC:/usr\nD:/\n");
    Dos::loadSharedState();
    EXPECT_EQ(Dos::currentDirectory(), "C:\\USR");
    EXPECT_EQ(Dos::currentDirectory(drive()), "D:\\");
    EXPECT_EQ(std::filesystem::current_path(), "/usr");

    // A directory removed meanwhile leaves its drive at the root.
    put("state.txt", "D\nD:/Gone\n");
    Dos::loadSharedState();
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");

    for (const char* bad : {"", "DD\nD:/Config\n", "D\nD:Config\n", "5\n"}) {
        EXPECT_TRUE(Dos::changeDirectory("C:\\USR"));
        put("state.txt", bad);
        Dos::loadSharedState();
        EXPECT_EQ(Dos::currentDirectory(2), "C:\\USR") << bad;
        EXPECT_EQ(Dos::currentDrive(), drive()) << bad;
    }
    std::filesystem::remove(state);
    Dos::loadSharedState(); // a missing file changes nothing
    EXPECT_EQ(Dos::currentDirectory(2), "C:\\USR");
}

// A machine of a test's own (as a program's top makes it) starts from the
// layer settings and the shared state as they are then, serves every call
// until its end, saves the state at that end and hands the services back
// to the machine it took over from, as that one left them.
TEST_F(DosMachineTest, AMachineOfItsOwnServesUntilItsEndThenTheOneBeforeIt) {
    makeDir("Config");
    useStateFile();
    DosMachine& before = DosMachine::installed();
    Dos::setDrive(drive());
    ASSERT_TRUE(Dos::changeDirectory("\\CONFIG"));
    put("state.txt", "E\nE:/Config\n");
    ASSERT_TRUE(HostProcess::setEnvironment("TOVANDEL_DRIVES", "C=/;E=" + root().string()));
    {
        DosMachine own;
        ASSERT_TRUE(HostProcess::setEnvironment("TOVANDEL_DRIVES", ""));
        EXPECT_EQ(&DosMachine::installed(), &own);
        EXPECT_EQ(Dos::currentDirectory(), "E:\\CONFIG");
        EXPECT_EQ(Dos::driveRoot(drive()), "");
        Dos::setSharedNote("window", "full");
        ASSERT_TRUE(Dos::changeDirectory("\\"));
        EXPECT_EQ(bytes("state.txt"), "E\nC:/\nE:/\n#window full\n");
        Dos::setSharedNote("click", "1 2 3"); // saved at the machine's end alone
    }
    EXPECT_EQ(bytes("state.txt"), "E\nC:/\nE:/\n#click 1 2 3\n#window full\n");
    EXPECT_EQ(&DosMachine::installed(), &before);
    EXPECT_EQ(Dos::currentDirectory(), dos("CONFIG"));
    EXPECT_EQ(Dos::driveRoot(drive()), root().string());
}

// Notes ride along with the state: the next program of the session reads
// them, and a program that saves its own state keeps what it did not set.
TEST_F(DosMachineTest, SharedNotesPassToTheNextProgramOfTheSession) {
    useStateFile();
    Dos::setDrive(drive());
    Dos::setSharedNote("window", "full");
    Dos::setSharedNote("bad name", "x");
    Dos::setSharedNote("click", "two\nlines");
    Dos::saveSharedState();
    EXPECT_EQ(bytes("state.txt"), "D\nC:/\nD:/\n#window full\n");

    put("state.txt", "C\nC:/\n#click 1234 10 20\n");
    Dos::loadSharedState();
    EXPECT_EQ(Dos::sharedNote("click"), "1234 10 20");
    EXPECT_EQ(Dos::sharedNote("window"), ""); // that program left no note of it
    Dos::setSharedNote("click", "");
    Dos::saveSharedState();
    EXPECT_EQ(bytes("state.txt"), "C\nC:/\nD:/\n");

    // A note without a value, or with a name that is none, spoils the state.
    for (const char* bad : {"D\n#window\n", "D\n# full\n", "D\n#win-dow full\n"}) {
        put("state.txt", bad);
        Dos::loadSharedState();
        EXPECT_EQ(Dos::currentDrive(), 2) << bad;
    }
}

TEST_F(DosMachineTest, UniqueNamesTakeTheFirstFreeLetters) {
    makeDir("CFG");
    std::string pattern = "D:\\CFG\\PF-XXXXXX";
    ASSERT_TRUE(Dos::uniqueName(pattern));
    EXPECT_EQ(pattern, "D:\\CFG\\PF-AA.AAA");
    put("CFG/PF-AA.AAA");
    put("CFG/pf-aa.aab"); // taken whatever its case
    pattern = "D:\\CFG\\PF-XXXXXX";
    ASSERT_TRUE(Dos::uniqueName(pattern));
    EXPECT_EQ(pattern, "D:\\CFG\\PF-AA.AAC");

    std::string notAPattern = "D:\\CFG\\PF-XXXXX";
    EXPECT_FALSE(Dos::uniqueName(notAPattern));
    EXPECT_EQ(notAPattern, "D:\\CFG\\PF-XXXXX");
    std::string noDirectory = "D:\\NONE\\XXXXXX";
    EXPECT_FALSE(Dos::uniqueName(noDirectory));
}

TEST_F(DosMachineTest, UniqueNameOrderCarriesFromTheLastLetter) {
    std::set<std::string> taken;
    EXPECT_EQ(UniqueNames::firstFree("pf-", taken), "AA.AAA");
    for (const char* name : {"PF-AA.AAA", "PF-AA.AAB"})
        taken.insert(name);
    EXPECT_EQ(UniqueNames::firstFree("pf-", taken), "AA.AAC");
    taken.clear();
    for (char c = 'A'; c <= 'Z'; ++c)
        taken.insert(std::string("AA.AA") + c);
    EXPECT_EQ(UniqueNames::firstFree("", taken), "AA.ABA");
    taken.clear();
    for (char b = 'A'; b <= 'Z'; ++b)
        for (char c = 'A'; c <= 'Z'; ++c)
            for (char d = 'A'; d <= 'Z'; ++d)
                taken.insert(std::string("AA.") + b + c + d);
    EXPECT_EQ(UniqueNames::firstFree("", taken), "AB.AAA");
}

TEST_F(DosMachineTest, TimeTextIsTheCLibraryForm) {
    const char* saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    EXPECT_TRUE(HostProcess::setEnvironment("TZ", "UTC0"));
    EXPECT_EQ(Dos::timeText(826034829), "Tue Mar 05 14:07:09 1996\n");
    EXPECT_EQ(Dos::timeText(2147483647), "Tue Jan 19 03:14:07 2038\n");
    EXPECT_EQ(Dos::timeText(-1), "Wed Dec 31 23:59:59 1969\n");
    EXPECT_TRUE(HostProcess::setEnvironment("TZ", "CET-1"));
    EXPECT_EQ(Dos::timeText(826034829), "Tue Mar 05 15:07:09 1996\n"); // local time
    EXPECT_TRUE(HostProcess::setEnvironment("TZ", previous));
    EXPECT_EQ(Dos::timeText(0).size(), 25u);
}

// What DOSBox's own shell showed (dir) for this directory, its names read
// in this order from the host; both tables were taken from a real run.
TEST(DosShortNames, NamesAreThoseDOSBoxShowsInListedOrder) {
    const std::vector<std::pair<std::string, std::string>> listed = {
        {"t\xc3\xa9st.txt", "T\xc3\xa9ST.TXT"},
        {"a,b", "A,B"},
        {"12345678.1234", "123456~1.123"},
        {"abc def.txt", "ABCDEF~1.TXT"},
        {".hidden", "HIDDEN~1"},
        {"verylongname.cpp", "VERYLO~1.CPP"},
        {"a'b", "A'B"},
        {"a=b", "A=B"},
        {"programfiles", "PROGRA~1"},
        {"verylongname", "VERYLO~2"},
        {"a.b.c", "A.B.C"},
        {"abc.de f", "ABC~1.DEF"},
        {"x.icnx", "X~1.ICN"},
        {"a  b", "AB~1"},
        {"Program Files", "PROGRA~2"},
        {"README.MD", "README.MD"},
        {"abcdefghij", "ABCDEF~2"},
        {"my.long.name", "MY~1.NAM"},
        {"name.", "NAME."},
        {"abcdef~1", "ABCDEF~1"},
        {"a;b", "A;B"},
        {"a+b", "A+B"},
        {"abcdefzz.txt", "ABCDEFZZ.TXT"},
        {"1234567.12", "1234567.12"},
        {"a[b", "A[B"},
        {"verylongname.c", "VERYLO~3.C"},
        {"abcdefghil", "ABCDEF~3"},
        {"Readme.md", "README~1.MD"}, // README.MD was listed first
        {"ABCDEFG~1", "ABCDEF~4"},
        {"PROGRA~1", "PROGRA~3"}, // a valid name that a made-up one took first
        {"abcdefghik", "ABCDEF~5"},
        {"abcdef", "ABCDEF"},
        {"caf\xc3\xa9", "CAF\xc3\xa9"},
        {"..dots", "DOTS~1"},
    };
    std::vector<std::string> hosts, expected;
    for (const auto& [host, dos] : listed) {
        hosts.push_back(host);
        expected.push_back(dos);
    }
    EXPECT_EQ(ShortNames::assign(hosts), expected);

    // Past nine the head gives up a letter for the second digit.
    const int order[] = {2, 4, 13, 9, 5, 8, 10, 11, 7, 3, 1, 6, 12};
    std::vector<std::string> crowd;
    for (int n : order)
        crowd.push_back("abcdefgh" + std::string(n < 10 ? "0" : "") + std::to_string(n));
    const auto names = ShortNames::assign(crowd);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        EXPECT_EQ(names[i], (i < 9 ? "ABCDEF~" : "ABCDE~") + number) << crowd[i];
    }
}

TEST(DosShortNames, ValidNamesAreWhatANewFileMayBeCalled) {
    EXPECT_TRUE(ShortNames::isValid("pf-aa.aaa"));
    EXPECT_FALSE(ShortNames::isValid("README."));
    EXPECT_FALSE(ShortNames::isValid("a+b"));
    EXPECT_FALSE(ShortNames::isValid("caf\xc3\xa9"));
    EXPECT_TRUE(ShortNames::keepsItsName("a+b"));
    EXPECT_FALSE(ShortNames::keepsItsName("Program Files"));
}

// A directory of thousands of alike names numbers them one after another,
// without counting through the earlier ones for each.
TEST(DosShortNames, ACrowdIsNumberedInTurn) {
    std::vector<std::string> crowd;
    for (int i = 0; i < 20000; ++i)
        crowd.push_back("long file name " + std::to_string(i) + (i % 3 ? ".txt" : ".text"));
    const auto names = ShortNames::assign(crowd);
    EXPECT_EQ(names[0], "LONGFI~1.TEX");
    EXPECT_EQ(names[8], "LONGFI~9.TXT");
    EXPECT_EQ(names[9], "LONGF~10.TEX");
    EXPECT_EQ(names[100], "LONG~101.TXT");
    EXPECT_EQ(names[19999], "LO~20000.TXT");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

} // namespace
