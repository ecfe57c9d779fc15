// Help, version and bad options of the commands, and the desk directory
// that tovan turns into a drive of its own.

#include "TovanSandbox.h"

#include "platform/dos/DirectoryDrive.h"
#include "platform/dos/PathKinds.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

// The status is -1 unless the shell that ran the command exited normally; -1 lies outside the
// range of exit statuses, so it cannot match an expected one.
struct CommandRun {
    int status = -1;
    std::string out, err;
};

CommandRun runProgram(const std::string& program, const std::string& arguments) {
    const TovanSandbox box; // a scratch place for the output
    const std::string r = box.root().string();
    const std::string command = "cd '" + r + "' && '" + std::string(TOVANDEL_BIN_DIR) + "/" +
                                program + "' " + arguments + " > out 2> err < /dev/null";
    CommandRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readWholeFile(box.root() / "out");
    run.err = readWholeFile(box.root() / "err");
    return run;
}

} // namespace

TEST(CommandOptions, HelpVersionAndBadOptionsOfTheCommands) {
    const struct {
        const char* program;
        const char* arguments;
        int status;
        const char* out; // a regular expression for the whole output
        const char* err;
    } cases[] = {
        {"tovan", "--help", 0,
         "Usage: tovan \\[E\\|V\\] \\[DIRECTORY\\]\n(.|\n)*TOVANDEL_DRIVES(.|\n)*", ""},
        {"tovan", "-h", 0, "Usage: tovan (.|\n)*", ""},
        {"tovan", "--version", 0, "tovan \\(Tovandel\\) [0-9]+\\.[0-9]+\\.[0-9]+\n", ""},
        {"tovan", "--colour", 2, "", "tovan: unknown option '--colour'\nTry 'tovan --help'.\n"},
        {"tovan", "-x D:\\\\", 2, "", "tovan: unknown option '-x'\n(.|\n)*"},
        {"icnconv", "--help", 0, "Usage: icnconv \\[DIRECTORY\\]\n(.|\n)*\\.ICN(.|\n)*", ""},
        {"icnconv", "-h", 0, "Usage: icnconv (.|\n)*", ""},
        {"icnconv", "--version", 0, "icnconv \\(Tovandel\\) [0-9]+\\.[0-9]+\\.[0-9]+\n", ""},
        {"icnconv", "--all", 2, "", "icnconv: unknown option '--all'\nTry 'icnconv --help'.\n"},
        // "--" ends the options: what follows is a directory again.
        {"icnconv", "-- .", 0, "\n0 file\\(s\\) color-converted\\.\n", ""},
        {"icnconv", "NOWHERE", 1, "", "icnconv: cannot find the directory NOWHERE\n"},
        // tovimport takes its options anywhere; what is wrong comes in one
        // line before the usage, and nothing is imported.
        {"tovimport", "--version", 0, "tovimport \\(Tovandel\\) [0-9]+\\.[0-9]+\\.[0-9]+\n", ""},
        {"tovimport", "-x", 2, "", "tovimport: unknown option -x\nUsage: tovimport (.|\n)*"},
        {"tovimport", "apps --all .", 2, "", "tovimport: unknown option --all\nUsage: (.|\n)*"},
        {"tovimport", "bogus", 2, "", "tovimport: unknown command bogus\nUsage: (.|\n)*"},
        {"tovimport", "apps a b", 2, "",
         "tovimport: apps takes one argument at most, the desk directory\nUsage: (.|\n)*"},
        {"tovimport", "dos", 2, "",
         "tovimport: dos needs the FOLDER of DOS programs\nUsage: (.|\n)*"},
        {"tovimport", "picture a.png", 2, "",
         "tovimport: picture needs a FILE and an OUT.ICN\nUsage: (.|\n)*"},
        {"tovimport", "", 2, "",
         "tovimport: no command given: apps, dos, picture or remove\nUsage: (.|\n)*"},
        {"tovimport", "--help", 0, "Usage: tovimport (.|\n)*", ""},
        {"tovimport", "remove", 2, "",
         "tovimport: remove takes back apps or dos FOLDER\nUsage: (.|\n)*"},
        {"tovimport", "remove dos", 2, "",
         "tovimport: remove dos needs the FOLDER that was imported\nUsage: (.|\n)*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
        const CommandRun run = runProgram(c.program, c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(std::regex_match(run.out, std::regex(c.out))) << run.out;
        EXPECT_TRUE(std::regex_match(run.err, std::regex(c.err))) << run.err;
    }
}

TEST(DeskDriveChoice, TheDeskTakesDUnlessTheTableUsesItAndPathsAreSettledFirst) {
    const TovanSandbox box;
    const fs::path start = box.root();
    fs::create_directories(start / "my desk" / "sub");
    std::ofstream(start / "file.txt") << "x";
    const std::string desk = (start / "my desk").string();
    const struct {
        const char* argument;
        std::string setting;
        bool settles;
        std::string directory; // or the reason
        const char* root;
        std::string table;
    } cases[] = {
        {"my desk", "", true, desk, "D:\\", "C=/;D=" + desk},
        {"./my desk/sub/..", "C=/", true, desk, "D:\\", "C=/;D=" + desk},
        {"my desk/", "C=/;D=/srv", true, desk, "E:\\", "C=/;D=/srv;E=" + desk},
        {"my desk", "D=/srv;E=/var", true, desk, "F:\\", "D=/srv;E=/var;F=" + desk},
        // A drive that already is the desk directory stays its drive.
        {desk.c_str(), "C=/;H=" + desk, true, desk, "H:\\", "C=/;H=" + desk},
        {"missing", "", false, "no such directory", "", ""},
        {"file.txt", "", false, "not a directory", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument + (" with " + c.setting));
        DirectoryDrive drive;
        ASSERT_EQ(drive.settle(c.argument, start.string(), c.setting), c.settles);
        EXPECT_EQ(c.settles ? drive.directory() : drive.reason(), c.directory);
        if (!c.settles) continue;
        EXPECT_EQ(drive.root(), c.root);
        EXPECT_EQ(drive.table(), c.table);
    }
    EXPECT_TRUE(PathKinds::isHostArgument("/home/me/desk"));
    EXPECT_TRUE(PathKinds::isHostArgument("desk"));
    EXPECT_FALSE(PathKinds::isHostArgument("D:\\DESK"));
    EXPECT_FALSE(PathKinds::isHostArgument("DESK\\SUB"));
}

// The desk inherits the new table, and a directory that cannot serve stops
// tovan before the wrapper runs.
TEST(DeskDriveChoice, TovanHandsTheDeskItsDriveOrStopsWithTheReason) {
    TovanSandbox box;
    fs::create_directories(box.root() / "My Desk with a long name \xc3\xa9");
    // The wrapper prints its arguments and then the host directory behind E:, so the output shows
    // both the path handed over and where the new drive leads.
    box.writeDos("bin/TOVAN.BAT", "@echo off\necho [%1] [%2]\nE:\npwd\n");
    TovanSandbox::Result r = box.run("V 'My Desk with a long name \xc3\xa9'");
    EXPECT_EQ(r.status, 0) << r.err;
    // D: is the sandbox's: the desk takes E:.
    EXPECT_EQ(r.out,
              "[V] [E:\\]\n" + (box.root() / "My Desk with a long name \xc3\xa9").string() + "\n");
    // The relative name is resolved against the sandbox root, and the message gives the full path.
    // Empty output shows that the wrapper's echo did not run.
    r = box.run("'no desk here'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tovan: " + (box.root() / "no desk here").string() + ": no such directory\n");
}
