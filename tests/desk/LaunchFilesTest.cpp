#include "desk/LaunchFiles.h"

#include <algorithm>
#include <regex>

#include "core/Capacity.h"
#include "core/CriticalErrorRecorder.h"
#include "core/DeskState.h"
#include "support/DeskFilesFixture.h"
#include "core/TextFile.h"
#include "core/UsageIndex.h"
#include "support/TestDesk.h"
#include "ui/Commands.h"

namespace {

// The drive and directory of this path return in the batch lines that lead back to the desk: C:
// and then cd \TOVAN.
const char* const deskPath = "C:\\TOVAN\\TOVAN.EXE";

class LaunchFilesTest : public DeskFilesFixture {
  protected:
    void SetUp() override {
        DeskFilesFixture::SetUp();
        testDeskState().settings.usageLog = 0;
    }
};

// One launch and the exact batch text it must give. The button's values are path, program, title,
// the wait flag and the batch-file flag, in that order.
struct BatchCase {
    const char* name;
    LaunchTarget button;
    const char* display;
    int level;
    const char* expected;
};

// Every case is launched with the configuration in the current directory (D:\).
TEST_F(LaunchFilesTest, LaunchFileLinesByteForByte) {
    const BatchCase cases[] = {
        {"no path",
         {"", "WP.EXE", "Write", 0, 0, "", -1},
         "D",
         0,
         "@echo off\r\nWP.EXE\r\nC:\r\ncd \\TOVAN\r\nTOVAN.BAT D N 0 .\r\n"},
        {"root of C",
         {"C:\\", "CHKDSK", "Check", 0, 0, "", -1},
         "E",
         0,
         "@echo off\r\nC:\r\ncd \\\r\nCHKDSK\r\nC:\r\ncd \\TOVAN\r\nTOVAN.BAT E N 0 .\r\n"},
        {"directory",
         {"C:\\APPS\\WP\\", "WP.EXE /X", "Write", 0, 0, "", -1},
         "D",
         0,
         "@echo off\r\nC:\r\ncd \\APPS\\WP\r\nWP.EXE /X\r\nC:\r\ncd \\TOVAN\r\nTOVAN.BAT D N 0 "
         ".\r\n"},
        {"no drive",
         {"  \\GAMES\\", "DOOM", "Doom", 0, 0, "", -1},
         "D",
         0,
         "@echo off\r\ncd \\GAMES\r\nDOOM\r\nC:\r\ncd \\TOVAN\r\nTOVAN.BAT D N 0 .\r\n"},
        {"batch file",
         {"", "SETUP.BAT", "Setup", 0, 1, "", -1},
         "D",
         0,
         "@echo off\r\ncall SETUP.BAT\r\nC:\r\ncd \\TOVAN\r\nTOVAN.BAT D N 0 .\r\n"},
        {"wait, VGA",
         {"", "WP", "Write", 1, 0, "", -1},
         "V",
         1,
         "@echo off\r\nWP\r\nC:\r\ncd \\TOVAN\r\nTOVAN.BAT V Y 1 .\r\n"},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        testDeskState().displayOption = c.display;
        testDeskState().currentLevel = static_cast<std::int16_t>(c.level);
        ASSERT_EQ(LaunchFiles(testDeskState()).prepare(c.button, deskPath), CmdNone);
        EXPECT_EQ(bytes("APPBATCH.BAT"), c.expected);
        EXPECT_EQ(Dos::currentDirectory(), "D:\\");
    }
}

TEST_F(LaunchFilesTest, ConfigDirIsPassedOnAndMadeCurrent) {
    makeDir("CFG");
    testDeskState().desk.dir = "D:\\CFG\\";
    LaunchTarget button{"", "WP", "Write", 1, 0, "", -1};
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare(button, "C:\\TOVAN.EXE"), CmdNone);
    EXPECT_EQ(bytes("CFG/APPBATCH.BAT"),
              "@echo off\r\nWP\r\nC:\r\ncd \\\r\nTOVAN.BAT D Y 0 D:\\CFG\\\r\n");
    EXPECT_EQ(Dos::currentDirectory(), "D:\\CFG");
}

TEST_F(LaunchFilesTest, MenusHoldEveryLevelAboveTheRoot) {
    DeskState& state = testDeskState();
    state.levelPageFile = {"PF-AA.AAA", "PF-AA.AAB", "PF-AA.AAC", "", ""};
    state.levelTitle = {"Tovandel", "Games", "Old games", "", ""};
    state.currentLevel = 2;
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare({"", "X", "X", 0, 0, "", -1}, deskPath),
              CmdNone);
    EXPECT_EQ(bytes("MENUS.TMP"), "PF-AA.AAB\r\nGames\r\nPF-AA.AAC\r\nOld games\r\n");
    EXPECT_NE(bytes("APPBATCH.BAT").find("TOVAN.BAT D N 2 .\r\n"), std::string::npos);
}

// A button, a page title and a desk directory carrying every control
// character (a command line or a desktop entry may) give launch files of
// exactly their lines: no line end inside a field runs a command of its own.
TEST_F(LaunchFilesTest, ControlCharactersNeverMakeALineOfALaunchFile) {
    std::string controls;
    for (int c = 0; c < 32; ++c)
        controls += static_cast<char>(c);
    testDeskState().settings.usageLog = 1;
    DeskState& state = testDeskState();
    state.levelPageFile = {"PF-AA.AAA", "PF-AA.AAB" + controls, "", "", ""};
    state.levelTitle = {"Tovandel", "Sub" + controls, "", "", ""};
    state.currentLevel = 1;
    const LaunchTarget button{
        "C:\\A" + controls + "\\", "RUN\nrm -rf ~", "T\r\n" + controls, 1, 0, "", -1};
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare(button, deskPath), CmdNone);
    const struct {
        const char* file;
        long lines;
    } files[] = {{"APPBATCH.BAT", 7}, {"MENUS.TMP", 2}, {"LOG.TMP", 4}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const std::string text = bytes(f.file);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), f.lines) << text;
        EXPECT_EQ(std::count_if(text.begin(), text.end(),
                                [](char c) {
                                    return static_cast<unsigned char>(c) < 32 && c != '\r' &&
                                           c != '\n';
                                }),
                  0);
    }
    EXPECT_NE(bytes("APPBATCH.BAT").find("\r\nRUN rm -rf ~\r\n"), std::string::npos);
}

TEST_F(LaunchFilesTest, RootPageWritesNoMenus) {
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare({"", "X", "X", 0, 0, "", -1}, deskPath),
              CmdNone);
    EXPECT_FALSE(exists("MENUS.TMP"));
}

TEST_F(LaunchFilesTest, UsageLogRecordsTitleAndLaunchTime) {
    testDeskState().settings.usageLog = 1;
    const std::int32_t before = Dos::time();
    ASSERT_EQ(
        LaunchFiles(testDeskState()).prepare({"", "WP", "Word Processor", 0, 0, "", -1}, deskPath),
        CmdNone);
    const std::string log = bytes("LOG.TMP");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(log, m, std::regex("Word Processor\r\n(\\d+)\r\n(.*)\r\n\r\n")))
        << log;
    const std::int32_t at = std::stoi(m[1]);
    EXPECT_GE(at, before);
    EXPECT_LE(at, Dos::time());
    EXPECT_EQ(m[2].str() + "\n", Dos::timeText(at));
    EXPECT_TRUE(std::regex_match(
        m[2].str(), std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} \\d\\d \\d\\d:\\d\\d:\\d\\d \\d{4}")));
}

// With the launch record the desk notes which button ran, by its page and
// place; with the usage log off it notes nothing, as it writes no record.
TEST_F(LaunchFilesTest, TheLaunchRecordNotesWhichButtonRan) {
    LaunchTarget button{"", "SETUP", "Setup", 0, 0, "d:\\pf-aa.aad", 1};
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare(button, deskPath), CmdNone);
    EXPECT_FALSE(exists("USAGE.IDX"));
    testDeskState().settings.usageLog = 1;
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare(button, deskPath), CmdNone);
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare(button, deskPath), CmdNone);
    const UsageCounts counts = UsageIndex::load("D:\\");
    EXPECT_EQ(counts.of("D:\\PF-AA.AAD", 1, "Setup").runs, 2);
    EXPECT_EQ(counts.of("D:\\PF-AA.AAB", 1, "Setup").runs, 0);
}

TEST_F(LaunchFilesTest, UsageLogOffLeavesAnOldLogAlone) {
    put("LOG.TMP", "old\r\n");
    ASSERT_EQ(LaunchFiles(testDeskState()).prepare({"", "WP", "Write", 0, 0, "", -1}, deskPath),
              CmdNone);
    EXPECT_EQ(bytes("LOG.TMP"), "old\r\n");
}

TEST_F(LaunchFilesTest, DriveErrorRefusesBeforeAnyFile) {
    CriticalErrorRecorder::install(testDeskState().diskError);
    testDeskState().settings.usageLog = 1;
    testDeskState().currentLevel = 1;
    EXPECT_EQ(
        LaunchFiles(testDeskState()).prepare({"Q:\\APPS\\", "X", "X", 0, 0, "", -1}, deskPath),
        CmdDriveError);
    EXPECT_EQ(testDeskState().diskError.noted, 1);
    EXPECT_FALSE(exists("APPBATCH.BAT"));
    EXPECT_FALSE(exists("MENUS.TMP"));
    EXPECT_FALSE(exists("LOG.TMP"));
    EXPECT_EQ(Dos::currentDrive(), 3);
}

// An error left from start-up (a drive that was not there) is not the
// button's: a button on a drive that answers launches.
TEST_F(LaunchFilesTest, AnEarlierDriveErrorIsNotBlamedOnTheButton) {
    CriticalErrorRecorder::install(testDeskState().diskError);
    testDeskState().diskError.noted = 1;
    testDeskState().diskError.message = "Error: Drive not ready on Drive C";
    EXPECT_EQ(LaunchFiles(testDeskState()).prepare({"D:\\", "X", "X", 0, 0, "", -1}, deskPath),
              CmdNone);
    EXPECT_EQ(testDeskState().diskError.noted, 0);
    EXPECT_TRUE(exists("APPBATCH.BAT"));
}

// A launch file that cannot be written: the desk stays, says why and leaves
// nothing of the attempt behind.
TEST_F(LaunchFilesTest, UnwritableLaunchFileRefusesAndCleansUp) {
    makeDir("APPBATCH.BAT");
    testDeskState().settings.usageLog = 1;
    testDeskState().currentLevel = 1;
    testDeskState().levelPageFile[1] = "PF-AA.AAB";
    EXPECT_EQ(LaunchFiles(testDeskState()).prepare({"", "X", "X", 0, 0, "", -1}, deskPath),
              CmdLaunchNotWritten);
    EXPECT_EQ(testDeskState().diskError.message, "Cannot write the launch file.");
    EXPECT_LE(testDeskState().diskError.message.size(), Capacity::criticalErrorMessage);
    EXPECT_FALSE(exists("MENUS.TMP"));
    EXPECT_FALSE(exists("LOG.TMP"));
}

TEST_F(LaunchFilesTest, UnwritableMenusRefusesWithoutLaunchFile) {
    makeDir("MENUS.TMP");
    testDeskState().currentLevel = 1;
    EXPECT_EQ(LaunchFiles(testDeskState()).prepare({"", "X", "X", 0, 0, "", -1}, deskPath),
              CmdLaunchNotWritten);
    EXPECT_FALSE(exists("APPBATCH.BAT"));
}

} // namespace
