/*
 * Starts real child processes, through the shell and directly, and checks what crosses the process
 * boundary: exit status, working directory, argument limits and environment.
 */
#include "platform/os/HostProcess.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(TovanHostProcess, ShellReportsExitStatusAndRunsInTheGivenDirectory) {
    const std::string dir = HostProcess::createTemporaryFile("tovan-hp-");
    ASSERT_FALSE(dir.empty());
    // The directory takes over the unique name, and create_directory would fail while a file still
    // holds it.
    fs::remove(dir);
    fs::create_directory(dir);

    EXPECT_EQ(HostProcess::runShell("exit 7", dir), 7);
    EXPECT_EQ(HostProcess::runShell("true", ""), 0);
    // The shell kills itself with signal 15, which comes back as 128 + 15 = 143 and so stays apart
    // from the -1 for a directory or program that cannot be used.
    EXPECT_EQ(HostProcess::runShell("kill -TERM $$", dir), 128 + 15);
    EXPECT_EQ(HostProcess::runShell("pwd > where.txt", dir), 0);
    EXPECT_EQ(readWholeFile(fs::path(dir) / "where.txt"), fs::canonical(dir).string() + "\n");
    EXPECT_EQ(HostProcess::runShell("true", dir + "/no-such-dir"), -1);
    fs::remove_all(dir);
}

TEST(TovanHostProcess, ProgramGetsItsArgumentsUnsplit) {
    const std::string out = HostProcess::createTemporaryFile("tovan-hp-");
    ASSERT_FALSE(out.empty());
    // After the script, sh -c takes the next argument as $0, here the output file. The other three
    // become $@, so the empty word and the unexpanded * each need a bracket pair of their own.
    const int status = HostProcess::runProgram(
        "/bin/sh", {"-c", "printf '[%s]' \"$@\" > \"$0\"", out, "two words", "", "*"}, "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readWholeFile(out), "[two words][][*]");
    EXPECT_EQ(HostProcess::runProgram(out, {}, ""), -1) << "a file that is not executable";
    EXPECT_EQ(HostProcess::runProgram("/no/such/program", {}, ""), -1);
    fs::remove(out);
}

TEST(TovanHostProcess, EnvironmentReachesChildren) {
    ASSERT_TRUE(HostProcess::setEnvironment("TOVAN_HP_PROBE", "seen"));
    EXPECT_STREQ(std::getenv("TOVAN_HP_PROBE"), "seen");
    EXPECT_EQ(HostProcess::runShell("test \"$TOVAN_HP_PROBE\" = seen", ""), 0);
    EXPECT_NE(HostProcess::executablePath().find("test_tools"), std::string::npos);
}
