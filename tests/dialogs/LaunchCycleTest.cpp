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
    static void writeDos(const fs::path& p, const std::string& lines) {
        WrapperDesk::writeDos(p, lines);
    }
    static std::string entry(int x, int y, const std::string& title, const std::string& path,
                             const std::string& program, const std::string& key, int isPage,
                             int wait) {
        return WrapperDesk::entry(x, y, title, path, program, key, isPage, wait);
    }
    int runWrapper(const std::string&) { return desk.run(); }

    WrapperDesk desk;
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
    const std::string output = readWholeFile(out);
    EXPECT_EQ(status, 0) << output;

    EXPECT_EQ(readWholeFile(root / "WORK" / "where.txt"), (root / "WORK").string() + "\n");
    EXPECT_NE(output.find("Press ENTER to return to Tovandel."), std::string::npos) << output;
    // Back on the subpage, exactly as it was left; then the root below it.
    ASSERT_TRUE(fs::exists(root / "sub-after.png"));
    EXPECT_EQ(readWholeFile(root / "sub-after.png"), readWholeFile(root / "sub-before.png"));
    EXPECT_EQ(readWholeFile(root / "root-after.png"), readWholeFile(root / "first.png"));
    // The run is logged; nothing is left to launch.
    const std::string log = readWholeFile(root / "DESK" / "USAGE.LOG");
    EXPECT_EQ(log.rfind("Where                    ", 0), 0u) << log;
    EXPECT_NE(log.find("    Elapsed Time:  0:00:0"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(root / "DESK" / "APPBATCH.BAT"));
    EXPECT_FALSE(fs::exists(root / "DESK" / "MENUS.TMP"));
    EXPECT_FALSE(fs::exists(root / "DESK" / "LOG.TMP"));
}

// On a return only the top level is drawn at once; the levels beneath read
// their pages when the user goes back to them, and must look as they did on
// the way down, focus mark included.
TEST_F(LaunchCycle, TheLevelsBeneathTheReturnShowAsTheyWereOnTheWayBack) {
    writeDos(root / "DESK" / "PF-AA.AAA",
             "\n1\n" + entry(47, 95, "Sub", "D:\\DESK\\PF-AA.AAB", "", "S", 1, 0) +
                 entry(171, 95, "Other", "D:\\", "true", "O", 0, 0));
    writeDos(root / "DESK" / "PF-AA.AAB",
             "\n1\n" + entry(47, 95, "Deeper", "D:\\DESK\\PF-AA.AAC", "", "D", 1, 0) +
                 entry(171, 95, "Second", "D:\\", "true", "E", 0, 0));
    writeDos(root / "DESK" / "PF-AA.AAC",
             "\n0\n" +
                 entry(47, 95, "Go", "D:\\WORK\\", "cp ../second.txt ../script.txt", "G", 0, 0));
    const std::string at = root.string() + "/";
    std::ofstream(root / "script.txt") << "shot " << at << "root.png\nkey s\nshot " << at
                                       << "sub.png\nkey d\nshot " << at << "deeper.png\nkey g\n";
    std::ofstream(root / "second.txt")
        << "shot " << at << "deeper-after.png\nkey Esc\nshot " << at
        << "sub-after.png\nkey Esc\nshot " << at << "root-after.png\nkey Alt+S\n";

    const std::string out = (root / "out.txt").string();
    const int status = runWrapper(out);
    EXPECT_EQ(status, 0) << readWholeFile(out);
    for (const char* level : {"deeper", "sub", "root"}) {
        const fs::path before = root / (std::string(level) + ".png");
        const fs::path after = root / (std::string(level) + "-after.png");
        ASSERT_TRUE(fs::exists(after)) << level;
        EXPECT_EQ(readWholeFile(after), readWholeFile(before)) << level;
    }
}

TEST_F(LaunchCycle, StopOnTheRootPageEndsTheSession) {
    writeDos(root / "DESK" / "PF-AA.AAA", "\n-1\n");
    std::ofstream(root / "script.txt") << "key Esc\n";
    const std::string out = (root / "out.txt").string();
    EXPECT_EQ(runWrapper(out), 0) << readWholeFile(out);
    EXPECT_FALSE(fs::exists(root / "DESK" / "APPBATCH.BAT"));
}

} // namespace

namespace {

// The real tovan on a desk directory given by its host path, under a drive
// table of the user's; Enter on stdin.
int runTovan(const fs::path& root, const std::string& table, const fs::path& desk) {
    const std::string r = root.string();
    const std::string cmd =
        "cd '" + r + "' && printf '\\n\\n' | env -u TOVANDEL_DOS_STATE " +
        (table.empty() ? std::string("-u TOVANDEL_DRIVES") : "TOVANDEL_DRIVES='" + table + "'") +
        " TOVANDEL_SCRIPT='" + (desk / "script.txt").string() +
        "' TOVANDEL_CLOCK=1000000000 '" TOVANDEL_BIN_DIR "/tovan' '" + desk.string() + "' > '" + r +
        "/out.txt' 2>&1";
    return std::system(cmd.c_str());
}

} // namespace

// Whether or not the user's drive table reaches the program directory, and
// with no C: at all, the desk starts with its toolbar pictures, launches,
// comes back from the launch file and stops: the program directory and the
// desk get drives of their own, and no error left from start-up is blamed
// on the launch.
TEST(DriveTables, EveryTableRunsTheWholeCycle) {
    const fs::path root = makeScratchFolder();
    fs::create_directories(root / "cdrive");
    fs::create_directories(root / "ddrive");
    const struct {
        const char* name;
        std::string table;
    } cases[] = {
        {"the default table", ""},
        {"a C: that does not reach the program", "C=" + (root / "cdrive").string()},
        {"no C: at all", "D=" + (root / "ddrive").string()},
    };
    std::string firstScreen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path desk = root / (std::string("desk ") + c.name);
        fs::create_directories(desk);
        WrapperDesk::writeDos(
            desk / "PF-AA.AAA",
            "\n0\n" + WrapperDesk::entry(47, 95, "Note", "",
                                         "touch ran.txt; cp second.txt script.txt", "N", 0, 0));
        std::ofstream(desk / "script.txt")
            << "shot " << (desk / "first.png").string() << "\nkey n\n";
        std::ofstream(desk / "second.txt") << "key Alt+S\n";
        EXPECT_EQ(runTovan(root, c.table, desk), 0) << readWholeFile(root / "out.txt");
        EXPECT_EQ(readWholeFile(root / "out.txt"), "");
        EXPECT_TRUE(fs::exists(desk / "ran.txt"));
        EXPECT_NE(readWholeFile(desk / "USAGE.LOG").find("Note "), std::string::npos);
        EXPECT_FALSE(fs::exists(desk / "APPBATCH.BAT"));
        // The same desk looks the same, toolbar pictures and all.
        const std::string screen = readWholeFile(desk / "first.png");
        ASSERT_FALSE(screen.empty());
        if (firstScreen.empty()) firstScreen = screen;
        EXPECT_TRUE(screen == firstScreen) << "the desk looks different";
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

namespace {

// One wrapper on the scratch desk with its own script and a name its
// programs see as $WHO; in the background when asked.
std::string wrapperCommand(const WrapperDesk& desk, const std::string& who, bool background) {
    const std::string r = desk.root().string();
    return "cd '" + r + "' && (printf '\\n\\n' | env -u TOVANDEL_DOS_STATE WHO=" + who + " " +
           desk.drives() + " TOVANDEL_SCRIPT='" + r + "/" + who +
           ".txt' TOVANDEL_CLOCK=1000000000 timeout 120 '" TOVANDEL_BIN_DIR
           "/tovan' 'D:\\DESK' > '" +
           r + "/out-" + who + ".txt' 2>&1; echo $? > '" + r + "/status-" + who + "')" +
           (background ? " &" : "");
}

bool waitFor(const fs::path& file) {
    for (int i = 0; i < 1200 && !fs::exists(file); ++i)
        std::system("sleep 0.05");
    return fs::exists(file);
}

} // namespace

// Two wrappers on one desk directory, as two terminals of one user or two
// users of a shared desk have them: while A's program runs from a subpage,
// B starts and ends a program of its own. Each program runs once, in the
// wrapper that started it; A comes back on its subpage; both runs are
// logged; nothing of either session is left behind.
TEST(TwoWrappers, EachRunsItsOwnProgramAndComesBackOnItsOwnPage) {
    WrapperDesk desk;
    const fs::path root = desk.root();
    const std::string at = desk.at();
    WrapperDesk::writeDos(
        root / "DESK" / "PF-AA.AAA",
        "\n1\n" + WrapperDesk::entry(47, 95, "Sub", "D:\\DESK\\PF-AA.AAB", "", "S", 1, 0) +
            WrapperDesk::entry(171, 95, "Quick", "D:\\WORK\\", "sh quick.sh", "Q", 0, 0));
    WrapperDesk::writeDos(
        root / "DESK" / "PF-AA.AAB",
        "\n0\n" + WrapperDesk::entry(47, 95, "Slow", "D:\\WORK\\", "sh slow.sh", "W", 0, 0));
    desk.program("quick.sh", "echo Quick $WHO >> ../runs.txt\ncp ../b2.txt ../b.txt");
    desk.program("slow.sh", "touch ../a-running\nwhile [ ! -e ../go ]; do sleep 0.05; done\n"
                            "echo Slow $WHO >> ../runs.txt\ncp ../a2.txt ../a.txt");
    std::ofstream(root / "a.txt") << "key s\nshot " << at << "sub-before.png\nkey w\n";
    std::ofstream(root / "a2.txt") << "shot " << at << "sub-after.png\nkey Esc\nkey Alt+S\n";
    std::ofstream(root / "b.txt") << "key q\n";
    std::ofstream(root / "b2.txt") << "key Alt+S\n";

    ASSERT_EQ(std::system(wrapperCommand(desk, "a", true).c_str()), 0);
    ASSERT_TRUE(waitFor(root / "a-running")) << readWholeFile(root / "out-a.txt");
    std::system(wrapperCommand(desk, "b", false).c_str());
    std::ofstream(root / "go") << "";
    ASSERT_TRUE(waitFor(root / "status-a"));

    EXPECT_EQ(readWholeFile(root / "status-a"), "0\n") << readWholeFile(root / "out-a.txt");
    EXPECT_EQ(readWholeFile(root / "status-b"), "0\n") << readWholeFile(root / "out-b.txt");
    EXPECT_EQ(readWholeFile(root / "runs.txt"), "Quick b\nSlow a\n")
        << readWholeFile(root / "out-b.txt");
    ASSERT_TRUE(fs::exists(root / "sub-after.png"));
    EXPECT_TRUE(readWholeFile(root / "sub-after.png") == readWholeFile(root / "sub-before.png"))
        << "A came back on another page";
    const std::string log = readWholeFile(root / "DESK" / "USAGE.LOG");
    EXPECT_NE(log.find("Quick "), std::string::npos) << log;
    EXPECT_NE(log.find("Slow "), std::string::npos) << log;
    for (const auto& item : fs::directory_iterator(root / "DESK")) {
        const std::string name = item.path().filename().string();
        EXPECT_TRUE(name.rfind("PF-", 0) == 0 || name == "USAGE.LOG" || name == "USAGE.IDX" ||
                    name == "TB.LCK" || name == "TB.DSP")
            << "left behind: " << name;
    }
}
