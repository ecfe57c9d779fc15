#include "DosScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DriveTable.h"
#include "platform/dos/ShortNames.h"
#include "platform/dos/UniqueNames.h"
#include "platform/os/HostProcess.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace {

class DosMachineTest : public DosScratchDrive {
  protected:
    void TearDown() override {
        HostProcess::setEnvironment("TOVANDEL_DOS_STATE", "");
        DosScratchDrive::TearDown();
    }
    std::string useStateFile() {
        const std::string path = host("state.txt").string();
        HostProcess::setEnvironment("TOVANDEL_DOS_STATE", path);
        return path;
    }
};

TEST_F(DosMachineTest, StartsOnTheDriveHoldingTheWorkingDirectory) {
    makeDir("Games/Doom");
    Dos::configureDrives("C=/;D=" + root_.string() + ";E=" + host("Games").string());
    DosMachine::instance().startIn(host("Games/Doom").string());
    EXPECT_EQ(Dos::currentDirectory(), "E:\\DOOM"); // the longest root wins
    DosMachine::instance().startIn(host("").string());
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");
    Dos::configureDrives("D=" + root_.string());
    DosMachine::instance().startIn("/usr");
    // No drive holds it: the first drive that is there, not an unmapped C:
    // whose failure would be left pending for the next look at a file.
    EXPECT_EQ(Dos::currentDrive(), driveD);
}

TEST(DosDriveTable, ADirectoryNoDriveReachesGetsTheLastFreeLetterBeforeZ) {
    DriveTable table;
    table.configure("C=/usr;D=/var");
    EXPECT_EQ(table.reach("/usr/lib/tovandel"), 2); // C: holds it already
    EXPECT_EQ(table.reach("/opt/tovandel"), 'Y' - 'A');
    EXPECT_EQ(table.root('Y' - 'A'), "/opt/tovandel");
    EXPECT_EQ(table.reach("/opt/tovandel/bin"), 'Y' - 'A'); // now reached
    table.configure("Y=/usr;D=/var");
    EXPECT_EQ(table.reach("/opt"), 'X' - 'A');
    EXPECT_FALSE(table.mapped('Z' - 'A'));
}

TEST_F(DosMachineTest, SharedStateFollowsEveryChangeAndIsTakenBack) {
    makeDir("Config");
    const std::string state = useStateFile();
    Dos::setDrive(driveD);
    ASSERT_EQ(Dos::changeDirectory("\\CONFIG"), 0);
    EXPECT_EQ(bytesOf("state.txt"), "D\nC:/\nD:/Config\n");
    // Written over in place: a shorter state leaves nothing of the longer.
    ASSERT_EQ(Dos::changeDirectory("\\"), 0);
    EXPECT_EQ(bytesOf("state.txt"), "D\nC:/\nD:/\n");
    ASSERT_EQ(Dos::changeDirectory("\\CONFIG"), 0);
    EXPECT_EQ(bytesOf("state.txt"), "D\nC:/\nD:/Config\n");

    // Another program (the batch interpreter's child) moved elsewhere.
    makeFile("state.txt", "C\nC:/usr\nD:/\n");
    Dos::loadSharedState();
    EXPECT_EQ(Dos::currentDirectory(), "C:\\USR");
    EXPECT_EQ(Dos::currentDirectory(driveD), "D:\\");
    EXPECT_EQ(std::filesystem::current_path(), "/usr");

    // A directory removed meanwhile leaves its drive at the root.
    makeFile("state.txt", "D\nD:/Gone\n");
    Dos::loadSharedState();
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");

    for (const char* bad : {"", "DD\nD:/Config\n", "D\nD:Config\n", "5\n"}) {
        Dos::changeDirectory("C:\\USR");
        makeFile("state.txt", bad);
        Dos::loadSharedState();
        EXPECT_EQ(Dos::currentDirectory(2), "C:\\USR") << bad;
        EXPECT_EQ(Dos::currentDrive(), driveD) << bad;
    }
    std::filesystem::remove(state);
    Dos::loadSharedState(); // a missing file changes nothing
    EXPECT_EQ(Dos::currentDirectory(2), "C:\\USR");
}

TEST_F(DosMachineTest, UniqueNamesTakeTheFirstFreeLetters) {
    makeDir("CFG");
    std::string pattern = "D:\\CFG\\PF-XXXXXX";
    ASSERT_TRUE(Dos::uniqueName(pattern));
    EXPECT_EQ(pattern, "D:\\CFG\\PF-AA.AAA");
    makeFile("CFG/PF-AA.AAA");
    makeFile("CFG/pf-aa.aab"); // taken whatever its case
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
    HostProcess::setEnvironment("TZ", "UTC0");
    EXPECT_EQ(Dos::timeText(826034829), "Tue Mar 05 14:07:09 1996\n");
    EXPECT_EQ(Dos::timeText(2147483647), "Tue Jan 19 03:14:07 2038\n");
    EXPECT_EQ(Dos::timeText(-1), "Wed Dec 31 23:59:59 1969\n");
    HostProcess::setEnvironment("TZ", "CET-1");
    EXPECT_EQ(Dos::timeText(826034829), "Tue Mar 05 15:07:09 1996\n"); // local time
    HostProcess::setEnvironment("TZ", previous);
    EXPECT_EQ(Dos::timeText(0).size(), 25u);
}

std::string shortOf(const std::vector<std::string>& sorted, const std::string& name) {
    const auto names = ShortNames::assign(sorted);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] == name) return names[i];
    return "";
}

TEST(DosShortNames, ValidNamesShowInUpperCaseAndTheFirstClaimantWins) {
    EXPECT_EQ(ShortNames::assign({"Makefile", "README.TXT", "pf-aa.aaa"}),
              (std::vector<std::string>{"MAKEFILE", "README.TXT", "PF-AA.AAA"}));
    const auto pair = ShortNames::assign({"README.TXT", "readme.txt"});
    EXPECT_EQ(pair[0], "README.TXT");
    EXPECT_NE(pair[1], "README.TXT");
    EXPECT_TRUE(ShortNames::isValid("pf-aa.aaa"));
    EXPECT_FALSE(ShortNames::isValid("README."));
}

TEST(DosShortNames, OtherNamesGetFourLettersAHashAndANumber) {
    const std::regex form("[A-Z0-9_!#$%&'()@^`{}~-]{1,4}[0-9A-F]{2}~[0-9]\\.?[A-Z0-9_~]{0,3}");
    const struct {
        std::string host;
        std::string start; // the name's own first characters
        std::string ext;
    } cases[] = {
        {"Program Files", "PROG", ""},
        {"icon number 23 with a long name.icn", "ICON", ".ICN"},
        {"x y.txt", "XY", ".TXT"},
        {"a.b.c", "AB", ".C"},
        {".profile", "PROF", ""},
        // A longer extension never passes for a three-letter one.
        {"notes.text", "NOTE", ".TE~"},
        {"x.icnx", "X", ".IC~"},
        {"a+b=c", "A_B_", ""},
        {"caf\xc3\xa9.txt", "CAF_", ".TXT"},
        {"...", "_", ""},
    };
    for (const auto& c : cases) {
        const std::string name = ShortNames::assign({c.host})[0];
        EXPECT_TRUE(std::regex_match(name, form)) << c.host << " -> " << name;
        EXPECT_EQ(name.rfind(c.start, 0), 0u) << c.host << " -> " << name;
        EXPECT_EQ(name.size() >= c.ext.size() ? name.substr(name.size() - c.ext.size()) : "", c.ext)
            << name;
        EXPECT_LE(name.find('.') == std::string::npos ? name.size() : name.find('.'), 8u);
        EXPECT_TRUE(ShortNames::isValid(name)) << name;
    }
}

// A page file may hold a short name; it must still name the same file after
// other files came and went beside it.
TEST(DosShortNames, AShortNameStaysWhileNeighboursComeAndGo) {
    const std::string mine = "Tovandel Configuration";
    const std::string alone = shortOf({mine}, mine);
    std::vector<std::string> crowd;
    for (int i = 0; i < 200; ++i)
        crowd.push_back("Tovandel Configuration " + std::to_string(1000 + i));
    crowd.push_back(mine);
    std::sort(crowd.begin(), crowd.end());
    const std::string crowded = shortOf(crowd, mine);
    EXPECT_EQ(crowded, alone);
    const auto names = ShortNames::assign(crowd);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(DosShortNames, NamesWhoseHeadsCollideAreNumbered) {
    // Find two names that hash alike, as a crowded directory will hold.
    std::map<std::string, std::string> seen;
    std::string first, second;
    for (int i = 0; second.empty(); ++i) {
        const std::string host = "collide " + std::to_string(i);
        const std::string name = ShortNames::assign({host})[0];
        auto [it, fresh] = seen.emplace(name, host);
        if (!fresh) {
            first = it->second;
            second = host;
        }
    }
    std::vector<std::string> both = {first, second};
    std::sort(both.begin(), both.end());
    const auto names = ShortNames::assign(both);
    EXPECT_EQ(names[0].substr(0, 7), names[1].substr(0, 6) + "~");
    EXPECT_EQ(names[0].back(), '1');
    EXPECT_EQ(names[1].back(), '2');
    // A valid name already carrying the short form keeps it; the long name moves on.
    const auto taken = ShortNames::assign({names[0], both[0]});
    EXPECT_EQ(taken[0], names[0]);
    EXPECT_EQ(taken[1], names[1]);
}

// Each long name takes the lowest free number of its short form, also in a
// directory of thousands of alike names, where forms of other heads meet
// from ~10 on and valid names hold some forms already.
TEST(DosShortNames, ACrowdGetsTheLowestFreeNumberForEachName) {
    std::vector<std::string> crowd;
    for (int i = 0; i < 3000; ++i)
        crowd.push_back("long file name " + std::to_string(i) + (i % 3 ? ".txt" : ".text"));
    for (const char* valid : {"LONG0A~1.TXT", "LONG~12.TXT", "LONG3~7.TEX"})
        crowd.push_back(valid);
    std::sort(crowd.begin(), crowd.end());
    // The rule itself, counted from 1 for every name.
    std::set<std::string> taken;
    std::vector<std::string> expected(crowd.size());
    for (std::size_t i = 0; i < crowd.size(); ++i)
        if (ShortNames::assign({crowd[i]})[0] == crowd[i]) taken.insert(expected[i] = crowd[i]);
    for (std::size_t i = 0; i < crowd.size(); ++i)
        for (int n = 1; expected[i].empty(); ++n)
            if (taken.insert(ShortNames::shortName(crowd[i], n)).second)
                expected[i] = ShortNames::shortName(crowd[i], n);
    EXPECT_EQ(ShortNames::assign(crowd), expected);
}

} // namespace
