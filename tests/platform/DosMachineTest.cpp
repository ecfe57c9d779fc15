#include "DosScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/ShortNames.h"
#include "platform/dos/UniqueNames.h"
#include "platform/host/os/HostProcess.h"

#include <cstdlib>
#include <filesystem>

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
    EXPECT_EQ(Dos::currentDrive(), 2); // no drive holds it: C:
}

TEST_F(DosMachineTest, SharedStateFollowsEveryChangeAndIsTakenBack) {
    makeDir("Config");
    const std::string state = useStateFile();
    Dos::setDrive(driveD);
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

TEST(DosShortNames, InvalidNamesGetStableShortNames) {
    const struct {
        std::vector<std::string> hostNames; // sorted
        std::vector<std::string> dosNames;
    } cases[] = {
        {{"README.TXT", "readme.txt"}, {"README.TXT", "README~1.TXT"}},
        {{"Makefile", "a.b.c", "x y.txt"}, {"MAKEFILE", "AB~1.C", "XY~1.TXT"}},
        {{".profile", "Program Files", "ProgramData"}, {"PROFIL~1", "PROGRA~1", "PROGRA~2"}},
        {{"LONGNA~1.ICN", "Long Name.icn"}, {"LONGNA~1.ICN", "LONGNA~2.ICN"}},
        {{"caf\xc3\xa9.txt", "notes.text", "a+b=c"}, {"CAF__~1.TXT", "NOTES~1.TEX", "A_B_C~1"}},
        {{"..."}, {"_~1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortNames::assign(c.hostNames), c.dosNames) << c.hostNames[0];
    std::vector<std::string> many;
    for (int i = 0; i < 11; ++i)
        many.push_back("Program Files " + std::to_string(100 + i));
    EXPECT_EQ(ShortNames::assign(many)[10], "PROGR~11"); // the base shrinks for two digits
    EXPECT_TRUE(ShortNames::isValid("pf-aa.aaa"));
    EXPECT_FALSE(ShortNames::isValid("README."));
}

} // namespace
