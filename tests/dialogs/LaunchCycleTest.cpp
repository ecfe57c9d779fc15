// The whole cycle a user lives in, with the real programs: the wrapper starts
// the desk, the user opens a subpage and starts a program with Wait, the
// program runs in its own directory, the desk asks for Enter, comes back on
// the same subpage with the level below rebuilt, logs the run, and STOP ends
// the session with no launch file left.

#include <gtest/gtest.h>

#include "support/WrapperDesk.h"

namespace fs = std::filesystem;

namespace {

class LaunchCycle : public ::testing::Test {
  protected:
    static std::string slurp(const fs::path& p) { return WrapperDesk::slurp(p); }
    static void writeDos(const fs::path& p, const std::string& lines) {
        WrapperDesk::writeDos(p, lines);
    }
    static std::string entry(int x, int y, const std::string& title, const std::string& path,
                             const std::string& program, const std::string& key, int isPage,
                             int wait) {
        return WrapperDesk::entry(x, y, title, path, program, key, isPage, wait);
    }
    int runWrapper(const std::string&) { return desk.run(); }

    WrapperDesk desk{"tovandel-cycle-"};
    const fs::path root = desk.root();
};

TEST_F(LaunchCycle, ProgramRunsInItsDirectoryAndTheDeskComesBackOnTheSamePage) {
    writeDos(root / "DESK" / "PF-AA.AAA",
             "\n0\n" + entry(47, 95, "Sub", "D:\\DESK\\PF-AA.AAB", "", "S", 1, 0));
    // The program notes where it ran, then hands the desk its second script.
    writeDos(root / "DESK" / "PF-AA.AAB",
             "\n0\n" + entry(47, 95, "Where", "D:\\WORK\\",
                             "pwd > where.txt; cp ../second.txt ../script.txt", "W", 0, 1));
    const std::string at = root.string() + "/";
    std::ofstream(root / "script.txt")
        << "shot " << at << "first.png\nkey s\nshot " << at << "sub-before.png\nkey w\n";
    std::ofstream(root / "second.txt")
        << "shot " << at << "sub-after.png\nkey Esc\nshot " << at << "root-after.png\nkey Alt+S\n";

    const std::string out = (root / "out.txt").string();
    const int status = runWrapper(out);
    const std::string output = slurp(out);
    EXPECT_EQ(status, 0) << output;

    EXPECT_EQ(slurp(root / "WORK" / "where.txt"), (root / "WORK").string() + "\n");
    EXPECT_NE(output.find("Press ENTER to return to Tovandel."), std::string::npos) << output;
    // Back on the subpage, exactly as it was left; then the root below it.
    ASSERT_TRUE(fs::exists(root / "sub-after.png"));
    EXPECT_EQ(slurp(root / "sub-after.png"), slurp(root / "sub-before.png"));
    EXPECT_EQ(slurp(root / "root-after.png"), slurp(root / "first.png"));
    // The run is logged; nothing is left to launch.
    const std::string log = slurp(root / "DESK" / "USAGE.LOG");
    EXPECT_EQ(log.rfind("Where                    ", 0), 0u) << log;
    EXPECT_NE(log.find("    Elapsed Time:  0:00:0"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(root / "DESK" / "APPBATCH.BAT"));
    EXPECT_FALSE(fs::exists(root / "DESK" / "MENUS.TMP"));
    EXPECT_FALSE(fs::exists(root / "DESK" / "LOG.TMP"));
}

TEST_F(LaunchCycle, StopOnTheRootPageEndsTheSession) {
    writeDos(root / "DESK" / "PF-AA.AAA", "\n-1\n");
    std::ofstream(root / "script.txt") << "key Esc\n";
    const std::string out = (root / "out.txt").string();
    EXPECT_EQ(runWrapper(out), 0) << slurp(out);
    EXPECT_FALSE(fs::exists(root / "DESK" / "APPBATCH.BAT"));
}

} // namespace
