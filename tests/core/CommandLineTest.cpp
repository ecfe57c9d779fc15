/*
 * Checks how the program's arguments are sorted into display type, wait flag, level count and
 * configuration directory, and how that directory is then checked and stored. Building a
 * CommandLine only sorts the arguments; apply() and checkedConfigDir() look at the disk and end
 * the program with status 1 when the directory cannot serve. The fatal cases therefore run as
 * death tests in a child process, with standard output redirected to the stream that is matched.
 */
#include "core/CommandLine.h"

#include <unistd.h>

#include <cstdio>

#include "support/DeskFilesFixture.h"

namespace {

struct FormCase {
    std::vector<std::string> args; // after the program name
    bool returnForm;
    std::string display;
    bool wait;
    int levels;
    bool hasDir;
    std::string dir;
};

// Three or more arguments make the return form. A single argument is a display type alone when it
// is one letter, but a longer one such as EGA is taken as the directory too. The level count is
// held between 0 and 4, so 9 becomes 4, while -2 and x become 0. Only a capital Y asks for the
// wait, and a directory given as a dot counts as none.
TEST(CommandLineForms, EveryArgumentCount) {
    const FormCase cases[] = {
        {{}, false, "", false, 0, false, ""},
        {{"E"}, false, "E", false, 0, false, ""},
        {{"v"}, false, "v", false, 0, false, ""},
        {{"EGA"}, false, "EGA", false, 0, true, "EGA"},
        {{"D:\\CFG"}, false, "D:\\CFG", false, 0, true, "D:\\CFG"},
        {{"V", "D:\\CFG"}, false, "V", false, 0, true, "D:\\CFG"},
        {{"X", "D:\\CFG"}, false, "X", false, 0, true, "D:\\CFG"},
        {{"V", "Y", "2", "D:\\CFG\\"}, true, "V", true, 2, true, "D:\\CFG\\"},
        {{"E", "y", "1", "D:\\CFG\\"}, true, "E", false, 1, true, "D:\\CFG\\"},
        {{"D", "N", "0", "."}, true, "D", false, 0, false, ""},
        {{"D", "N", "3"}, true, "D", false, 3, false, ""},
        {{"D", "N", "9", "."}, true, "D", false, 4, false, ""},
        {{"D", "N", "-2", "."}, true, "D", false, 0, false, ""},
        {{"D", "N", "x", "."}, true, "D", false, 0, false, ""},
        {{"D", "Y", "1", "D:\\A\\", "extra"}, true, "D", true, 1, true, "D:\\A\\"},
    };
    for (const FormCase& c : cases) {
        // The first element is the program's own name, which must be there for the arguments after
        // it to be counted rightly.
        std::vector<std::string> argv{"C:\\TOVAN\\TOVAN.EXE"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const CommandLine line(argv);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(line.returnForm(), c.returnForm);
        EXPECT_EQ(line.displayArgument(), c.display);
        EXPECT_EQ(line.waitForEnter(), c.wait);
        EXPECT_EQ(line.levelCount(), c.levels);
        EXPECT_EQ(line.hasConfigDir(), c.hasDir);
        EXPECT_EQ(line.configDirArgument(), c.dir);
    }
}

// Names shorter than two characters come back unchanged, and a backslash already at the end is not
// doubled.
TEST(CommandLineForms, BackslashIsAddedFromTwoCharactersOn) {
    const std::pair<const char*, const char*> cases[] = {{"C:", "C:\\"},
                                                         {"C:\\DESK", "C:\\DESK\\"},
                                                         {"C:\\DESK\\", "C:\\DESK\\"},
                                                         {"X", "X"},
                                                         {"", ""},
                                                         {"CF", "CF\\"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CommandLine::withBackslash(in), out) << in;
}

class ConfigDirTest : public DeskFilesFixture {};

TEST_F(ConfigDirTest, ExistingDirectoryIsStoredWithBackslash) {
    makeDir("CFG");
    EXPECT_EQ(CommandLine::checkedConfigDir("D:\\CFG"), "D:\\CFG\\");
    EXPECT_EQ(CommandLine::checkedConfigDir("D:"), "D:\\");
}

TEST_F(ConfigDirTest, ApplyTakesDotAsTheProgramsOwnDirectory) {
    EXPECT_EQ(CommandLine({"P", "D", "N", "0", "."}).apply().dir, "");
    makeDir("CFG");
    EXPECT_EQ(CommandLine({"P", "V", "D:\\CFG"}).apply().dir, "D:\\CFG\\");
}

// The fatal messages go to the text screen (standard output); the child of
// the death test sends them to the stream the test can see.
void showOutput() {
    // Text still buffered has to leave before descriptor 1 becomes a copy of 2, or it would come
    // out on the matched stream as well.
    std::fflush(stdout);
    dup2(2, 1);
}

// The redirection must come before the check, because the check ends the process. Should it return
// instead, the death test fails, so the result is of no interest.
void setConfigDirShowingOutput(const std::string& text) {
    showOutput();
    static_cast<void>(CommandLine::checkedConfigDir(text));
}

TEST_F(ConfigDirTest, MissingDirectoryStopsWithStatusOne) {
    // In this style the child starts the test program afresh and runs this test from its
    // beginning, so the fixture and any files made above are set up again there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is anchored at both ends, so a message with anything before or after it fails
    // too. Four backslashes in the source match one in the output.
    EXPECT_EXIT(setConfigDirShowingOutput("D:\\EGA"), testing::ExitedWithCode(1),
                "^\n\nCannot find configuration directory\\.\nD:\\\\EGA: no such directory\\.\n"
                "Tovandel aborted\\.\n\n$");
    EXPECT_EXIT(
        {
            showOutput();
            CommandLine({"P", "EGA"}).apply();
        },
        testing::ExitedWithCode(1), "Cannot find configuration directory");
}

// Each directory that cannot serve is named, with the reason, before
// anything else happens.
TEST_F(ConfigDirTest, EveryUnusableDirectoryIsNamedWithItsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    put("FILE.TXT", "x");
    makeDir("My Desk");
    const struct {
        std::string argument;
        const char* output;
    } cases[] = {
        {"D:\\FILE.TXT", "D:\\\\FILE\\.TXT: not a directory\\."},
        {"Q:\\DESK", "Cannot find configuration directory\\.\nQ:\\\\DESK: drive Q: is not in the "
                     "drive table\\."},
        {"D:\\My Desk", "holds a blank\\.\nD:\\\\My Desk: the return from a program would split "
                        "it"},
        {"D:\\" + std::string(57, 'A'), "too long\\.\nD:\\\\A{57}: longer than 59 characters\\."},
        // Made whole first, so a relative name is as long as the whole name.
        {std::string(57, 'A'), "too long\\.\nD:\\\\A{57}: longer than 59"},
        // One that fits but leaves no room for its page files' names.
        {"D:\\" + std::string(38, 'A'),
         "too long for its page files\\.\nD:\\\\A{38}: 42 characters with its final "
         "backslash, at most 41"},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(setConfigDirShowingOutput(c.argument), testing::ExitedWithCode(1), c.output)
            << c.argument;
}

// Start-up changes to the program's own directory next: a relative name
// must already name the directory the user meant.
TEST_F(ConfigDirTest, RelativeNamesAreMadeWholeFromWhereTheDeskStarted) {
    makeDir("WORK/DESK");
    ASSERT_TRUE(Dos::changeDirectory("D:\\WORK"));
    // Dots stay in the stored name as typed, and so does the case: desk is accepted for DESK but
    // stored as desk. A leading backslash takes only the drive from the current directory, while
    // D:DESK continues from the current directory of D:.
    const struct {
        const char* argument;
        const char* stored;
    } cases[] = {
        {"DESK", "D:\\WORK\\DESK\\"},
        {"desk\\", "D:\\WORK\\desk\\"},
        {".\\DESK", "D:\\WORK\\.\\DESK\\"},
        {"..\\WORK", "D:\\WORK\\..\\WORK\\"},
        {"\\WORK", "D:\\WORK\\"},
        {"D:DESK", "D:\\WORK\\DESK\\"},
        {"D:\\WORK\\DESK", "D:\\WORK\\DESK\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandLine::checkedConfigDir(c.argument), c.stored) << c.argument;
    }
    // From another current directory, a stored name that still holds a dot must lead to the same
    // place.
    ASSERT_TRUE(Dos::changeDirectory("D:\\"));
    EXPECT_TRUE(CommandLine::directoryExists("D:\\WORK\\.\\DESK\\"));
}

// With its backslash and a page file's name, a button's 50 characters.
TEST_F(ConfigDirTest, FortyOneCharactersStillFit) {
    // Three characters for D:\, 37 letters and the final backslash make 41; a page file name such
    // as PF-AA.AAA adds 9, which gives 50.
    makeDir(std::string(37, 'A'));
    EXPECT_EQ(CommandLine::checkedConfigDir("D:\\" + std::string(37, 'A')),
              "D:\\" + std::string(37, 'A') + "\\");
}

} // namespace
