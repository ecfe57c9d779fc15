// The shipped wrapper TOVAN.BAT under tovan with a stand-in desk: the launch
// cycle, the end of the cycle, and the machine-wide current directory that
// lets the desk leave the wrapper in its configuration directory.

#include "TovanSandbox.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// bin/ as shipped: tovan, TOVAN.BAT and the stand-in desk as tovandel.
void installWrapperAndDesk(const TovanSandbox& box) {
    fs::copy_file(fs::path(TOVANDEL_BIN_DIR) / "TOVAN.BAT", box.bin() / "TOVAN.BAT");
    fs::copy_file(TOVAN_FAKE_DESK, box.bin() / "tovandel");
    fs::create_directory(box.root() / "apps");
    fs::create_directory(box.root() / "cfg");
}

// Ended from outside while a program runs (the session closed, kill), the
// wrapper still removes its own state file, and ends as the signal ends it.
TEST(TovanCycle, OwnStateFileIsRemovedWhenTheWrapperIsEndedFromOutside) {
    for (const char* signal : {"HUP", "TERM"}) {
        TovanSandbox box;
        box.writeDos("bin/TOVAN.BAT", std::string("@echo off\nprintenv TOVANDEL_DOS_STATE > "
                                                  "name.txt\nkill -") +
                                          signal + " $PPID\necho WRONG: the wrapper went on\n");
        const TovanSandbox::Result r = box.run("");
        EXPECT_NE(r.status, 0) << signal;
        EXPECT_EQ(r.out.find("WRONG"), std::string::npos) << signal << ": " << r.out;
        std::string own = box.read("name.txt");
        ASSERT_FALSE(own.empty()) << signal;
        own.pop_back();
        EXPECT_FALSE(fs::exists(own)) << signal << ": " << own;
    }
}

} // namespace

TEST(TovanCycle, ShippedWrapperHasDosLineEnds) {
    const std::string text = readWholeFile(fs::path(TOVANDEL_BIN_DIR) / "TOVAN.BAT");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
        EXPECT_EQ(text[i - 1], '\r') << "line end at byte " << i;
}

TEST(TovanCycle, DeskLaunchesTwiceThenStops) {
    TovanSandbox box;
    installWrapperAndDesk(box);
    const TovanSandbox::Result r = box.run("V");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // The desk comes back with the return arguments, started from its own
    // directory by the launch file.
    EXPECT_EQ(box.read("desk.log"), "run 1: [V] in D:\\\n"
                                    "run 2: [V] [N] [0] [D:\\CFG\\] in D:\\BIN\n"
                                    "run 3: [V] [N] [0] [D:\\CFG\\] in D:\\BIN\n");
    // Each launched program ran in the button's directory.
    const std::string apps = (box.root() / "apps").string();
    EXPECT_EQ(box.read("pwd.txt"), apps + "\n" + apps + "\n");
}

// A desk whose wrapper was ended from outside finds the shared state file
// gone when it ends: it does not make it again.
TEST(TovanCycle, ADeskDoesNotMakeAgainTheStateFileItsWrapperRemoved) {
    TovanSandbox box;
    installWrapperAndDesk(box);
    box.writeDos("bin/TOVAN.BAT", "@echo off\nprintenv TOVANDEL_DOS_STATE > name.txt\nTOVANDEL\n"
                                  "printenv TOVANDEL_DOS_STATE | xargs ls 2> /dev/null\n");
    const TovanSandbox::Result r = box.run("", "FAKE_DESK_MODE=orphan");
    EXPECT_EQ(box.read("desk.log"), "run 1: in D:\\\n");
    std::string own = box.read("name.txt");
    ASSERT_FALSE(own.empty());
    own.pop_back();
    EXPECT_EQ(r.out.find(own), std::string::npos) << r.out;
}

// A wrapper whose batch file starts no program saves its machine state for
// the first time at exit, after the static objects of the DOS layer have
// begun to go.
// A wrapper whose batch file starts no program saves the machine state only
// at its exit. A short name looked up just before (A-LONG~1 needs the
// directory's listing) leaves a listing kept by the DOS layer, and the save
// at exit drops kept listings: that must still find them there, however
// late in the program's end it runs. (A listing cache destroyed as a static
// object before that save made it read freed memory.)
TEST(TovanCycle, AWrapperThatStartsNoProgramEndsCleanly) {
    TovanSandbox box;
    fs::create_directory(box.root() / "a-long-folder-name");
    box.writeDos("bin/TOVAN.BAT",
                 "@echo off\necho begun\nif exist D:\\A-LONG~1\\NUL echo found\n"
                 "if exist NONE.TXT echo no\n");
    const TovanSandbox::Result r = box.run("");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "begun\nfound\n");
    EXPECT_EQ(r.err, "");
}

TEST(TovanCycle, FailedDeskDoesNotRunAStaleLaunchFile) {
    TovanSandbox box;
    installWrapperAndDesk(box);
    box.writeDos("APPBATCH.BAT", "@echo off\necho WRONG: stale launch file ran\n");
    const TovanSandbox::Result r = box.run("", "FAKE_DESK_MODE=fail");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(box.read("desk.log"), "run 1: in D:\\\n");
}

TEST(TovanCycle, OwnStateFileIsRemovedAndAnOuterOneIsShared) {
    TovanSandbox box;
    fs::create_directory(box.root() / "apps");
    box.writeDos("bin/TOVAN.BAT", "@echo off\nprintenv TOVANDEL_DOS_STATE > name.txt\n%1 %2\n");

    // Without an outer interpreter tovan makes its own state file and
    // removes it at exit.
    ASSERT_EQ(box.run("").status, 0);
    std::string own = box.read("name.txt");
    ASSERT_FALSE(own.empty());
    own.pop_back();
    EXPECT_FALSE(fs::exists(own)) << own;

    // An outer interpreter's file is used as it is, so what one run leaves
    // current is where the next one starts.
    const std::string outer = (box.root() / "outer.state").string();
    const std::string env = "TOVANDEL_DOS_STATE='" + outer + "'";
    ASSERT_EQ(box.run("cd 'D:\\APPS'", env).status, 0);
    EXPECT_EQ(box.read("name.txt"), outer + "\n");
    EXPECT_TRUE(fs::exists(outer));
    const TovanSandbox::Result second = box.run("cd D:", env);
    EXPECT_EQ(second.out, "D:\\APPS\n");
    EXPECT_EQ(box.read("apps/name.txt"), outer + "\n");
}
