// Find as the user lives it, with the real programs: the wrapper starts the
// desk, the scripted host presses F3 and types, Enter starts a button two
// levels down, the program runs and the desk comes back on that button's
// page; page passwords, the usage log's ranking and Esc along the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/WrapperDesk.h"
#include "ui/PasswordScramble.h"

namespace fs = std::filesystem;

namespace {

class FindCycle : public ::testing::Test {
  protected:
    // Top page: Shell and the page Apps; Apps: the page Office (with the
    // given password) and Paint; Office: Writer, whose program notes the
    // launch files as they were when it ran and hands the desk its second
    // script.
    void writeDesk(const std::string& officePassword = "") {
        const std::string pages = "D:\\DESK\\";
        WrapperDesk::writeDos(
            root / "DESK" / "PF-AA.AAA",
            "\n1\n" + WrapperDesk::entry(47, 95, "Shell", "D:\\WORK\\", "true", "S", 0, 0) +
                WrapperDesk::entry(171, 95, "Apps", pages + "PF-AA.AAB", "", "A", 1, 0));
        WrapperDesk::writeDos(
            root / "DESK" / "PF-AA.AAB",
            "\n1\n" +
                WrapperDesk::entry(47, 95, "Office", pages + "PF-AA.AAC", "", "O", 1, 0,
                                   officePassword) +
                WrapperDesk::entry(171, 95, "Paint", "D:\\WORK\\", "true", "P", 0, 0));
        WrapperDesk::writeDos(
            root / "DESK" / "PF-AA.AAC",
            "\n1\n" + WrapperDesk::entry(47, 95, "Sheets", "D:\\WORK\\", "true", "H", 0, 0) +
                WrapperDesk::entry(171, 95, "Writer", "D:\\WORK\\", "sh writer.sh", "W", 0, 0));
        desk.program("writer.sh",
                     "cp ../DESK/TW*.RUN/MENUS.TMP ../menus.txt\ncp ../DESK/TW*.RUN/APPBATCH.BAT "
                     "../launch.txt\ncp ../second.txt ../script.txt");
    }
    void script(const std::string& name, const std::string& text) {
        std::ofstream(root / name) << text;
    }
    std::string file(const std::string& name) const { return readWholeFile(root / name); }

    WrapperDesk desk;
    const fs::path root = desk.root();
    const std::string at = desk.at();
};

// The launch records the chain of levels: MENUS.TMP names both pages and the
// launch file restarts the desk on level 2, which comes back showing the
// same page as opening it by hand does.
TEST_F(FindCycle, EnterStartsAButtonTwoLevelsDownAndTheDeskComesBackOnItsPage) {
    writeDesk();
    script("script.txt", "key a\nkey o\nshot " + at + "page.png\nkey Esc\nkey Esc\nkey F3\n" +
                             "type wri\nkey Enter\n");
    script("second.txt",
           "shot " + at + "back.png\nkey Esc\nshot " + at + "apps.png\nkey Esc\nkey Alt+S\n");
    EXPECT_EQ(desk.run(), 0) << desk.output();
    EXPECT_EQ(file("menus.txt"),
              "D:\\DESK\\PF-AA.AAB\r\nApps\r\nD:\\DESK\\PF-AA.AAC\r\nOffice\r\n");
    EXPECT_NE(file("launch.txt").find("TOVAN.BAT D N 2 D:\\DESK\\"), std::string::npos)
        << file("launch.txt");
    ASSERT_TRUE(fs::exists(root / "back.png")) << desk.output();
    EXPECT_EQ(file("back.png"), file("page.png"));
    EXPECT_NE(file("apps.png"), file("back.png"));
    EXPECT_EQ(file("DESK/USAGE.LOG").rfind("Writer ", 0), 0u);
    EXPECT_FALSE(fs::exists(root / "DESK" / "MENUS.TMP"));
}

// A page with a password on the way asks for it, again after a wrong one,
// and the button starts once it is given.
TEST_F(FindCycle, APagePasswordOnTheChainIsAskedFor) {
    writeDesk(PasswordScramble::scramble("two"));
    script("script.txt", "shot " + at + "desk.png\nkey F3\ntype wri\nkey Enter\nshot " + at +
                             "asked.png\ntype one\nkey Enter\nshot " + at +
                             "again.png\ntype two\nkey Enter\n");
    script("second.txt", "key Esc\nkey Esc\nkey Alt+S\n");
    EXPECT_EQ(desk.run(), 0) << desk.output();
    EXPECT_NE(file("asked.png"), file("desk.png"));
    EXPECT_EQ(file("again.png"), file("asked.png")); // the same empty prompt
    EXPECT_EQ(file("menus.txt"),
              "D:\\DESK\\PF-AA.AAB\r\nApps\r\nD:\\DESK\\PF-AA.AAC\r\nOffice\r\n");
}

// Two buttons that match alike: the one the hand-made usage log shows run
// more often comes first; without the log, the first in page order does.
TEST_F(FindCycle, TheButtonRunMostOftenComesFirst) {
    for (const bool logged : {true, false}) {
        for (const char* name : {"one", "two"})
            desk.program(std::string(name) + ".sh",
                         std::string("cp ../second.txt ../script.txt\necho ") + name +
                             " > ../ran.txt");
        WrapperDesk::writeDos(
            root / "DESK" / "PF-AA.AAA",
            "\n1\n" + WrapperDesk::entry(47, 95, "Edit One", "D:\\WORK\\", "sh one.sh", "", 0, 0) +
                WrapperDesk::entry(171, 95, "Edit Two", "D:\\WORK\\", "sh two.sh", "", 0, 0));
        std::string log;
        for (const char* title : {"Edit Two", "Shell", "Edit Two", "Edit One", "Edit Two"})
            log += std::string(title) + std::string(25 - std::strlen(title), ' ') +
                   "Tue Mar 05 14:07:09 1996    Elapsed Time:  0:00:05\n";
        fs::remove(root / "DESK" / "USAGE.LOG");
        fs::remove(root / "DESK" / "USAGE.IDX");
        if (logged) WrapperDesk::writeDos(root / "DESK" / "USAGE.LOG", log);
        script("script.txt", "key F3\ntype edit\nkey Enter\n");
        script("second.txt", "key Alt+S\n");
        EXPECT_EQ(desk.run(), 0) << desk.output();
        EXPECT_EQ(file("ran.txt"), logged ? "two\n" : "one\n");
    }
}

// Three buttons titled Setup on three pages: the one the user started by
// hand comes first in Find after the return, though the usage log names
// all three alike. The launch notes the button, its log line does not count
// it again.
TEST_F(FindCycle, TheSetupStartedComesFirstNotTheFirstOfItsTitle) {
    const std::string pages = "D:\\DESK\\";
    WrapperDesk::writeDos(root / "DESK" / "PF-AA.AAA",
                          "\n2\n" +
                              WrapperDesk::entry(47, 95, "Doom", pages + "PF-AA.AAB", "", "D", 1, 0) +
                              WrapperDesk::entry(171, 95, "Duke", pages + "PF-AA.AAC", "", "U", 1, 0) +
                              WrapperDesk::entry(295, 95, "Quake", pages + "PF-AA.AAD", "", "Q", 1, 0));
    const char* files[] = {"PF-AA.AAB", "PF-AA.AAC", "PF-AA.AAD"};
    const char* games[] = {"doom", "duke", "quake"};
    for (int i = 0; i < 3; ++i) {
        WrapperDesk::writeDos(root / "DESK" / files[i],
                              "\n1\n" +
                                  WrapperDesk::entry(47, 95, "Play", "D:\\WORK\\", "true", "P", 0, 0) +
                                  WrapperDesk::entry(171, 95, "Setup", "D:\\WORK\\",
                                                     std::string("sh ") + games[i] + ".sh", "S", 0, 0));
        desk.program(std::string(games[i]) + ".sh",
                     std::string("cp ../next.txt ../script.txt\ncp ../final.txt ../next.txt\n"
                                 "echo ") + games[i] + " >> ../ran.txt");
    }
    script("script.txt", "key q\nkey s\n");
    script("next.txt", "key Esc\nkey F3\ntype setup\nkey Enter\n");
    script("final.txt", "key Esc\nkey Alt+S\n");
    EXPECT_EQ(desk.run(), 0) << desk.output();
    EXPECT_EQ(file("ran.txt"), "quake\nquake\n");
    const std::string log = file("DESK/USAGE.LOG");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}

// Esc closes Find: the screen, the page files and the files of the
// configuration directory are as they were.
// Back from a program two levels down, the levels beneath read their pages
// only when shown: Find still goes down to a page button on the root through
// them, and the page it opens looks as opening it by hand did.
TEST_F(FindCycle, AfterAReturnFindReachesAButtonOnALevelNotYetShown) {
    writeDesk();
    script("script.txt", "key a\nshot " + at + "apps.png\nkey o\nkey w\n");
    script("second.txt", "key F3\ntype apps\nkey Enter\nshot " + at + "found.png\nkey Esc\n" +
                             "shot " + at + "root.png\nkey Alt+S\n");
    EXPECT_EQ(desk.run(), 0) << desk.output();
    ASSERT_TRUE(fs::exists(root / "found.png")) << desk.output();
    EXPECT_EQ(file("found.png"), file("apps.png"));
    EXPECT_NE(file("root.png"), file("apps.png"));
}

TEST_F(FindCycle, EscLeavesEverythingAsItWas) {
    writeDesk();
    auto listing = [&] {
        std::string all;
        for (const auto& e : fs::directory_iterator(root / "DESK"))
            // (the desk's start notes the display it shows the desk on)
            if (e.path().filename() != "TB.DSP")
                all += e.path().filename().string() + "=" + readWholeFile(e.path()) + "\n";
        return all;
    };
    script("script.txt", "key a\nshot " + at + "before.png\nkey F3\ntype wri\nkey Down\nshot " +
                             at + "find.png\nkey Esc\nshot " + at + "after.png\n");
    const std::string before = listing();
    // The end of the script ends the desk with the scripted host's status 2.
    EXPECT_NE(desk.run(), 0);
    EXPECT_NE(file("find.png"), file("before.png"));
    EXPECT_EQ(file("after.png"), file("before.png"));
    EXPECT_EQ(listing(), before);
}

} // namespace
