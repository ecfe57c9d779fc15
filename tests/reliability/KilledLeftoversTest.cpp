// What a kill -9 leaves, and the next start that sweeps it: a wrapper killed
// outright with its program leaves its shared drive state in the temporary
// directory and its launch directory (TWxxxxxx.RUN) in the desk; a desk
// killed in an Add of a page leaves an empty page no button leads to; one
// killed in the painter's Write Icon leaves a scratch file in the icon
// folder; an earlier wrapper-less run leaves MENUS.TMP and LOG.TMP. The next
// wrapper's start removes every one of them, while a second wrapper alive
// all along, and a save still running, keep theirs.

#include <gtest/gtest.h>

#include "platform/os/HostFiles.h"
#include "support/WrapperDesk.h"

#include <signal.h>

#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// A wrapper on the scratch desk with its own script ($WHO names it to its
// programs) and its own temporary directory under the scratch folder; in the
// background, as the leader of a process group of its own, so that one
// kill -9 ends it with the program it runs.
// `within` runs it in another process namespace.
std::string wrapper(const WrapperDesk& desk, const std::string& who,
                    const std::string& within = "") {
    const std::string r = desk.root().string();
    return "cd '" + r + "' && (printf '\\n\\n' | env -u TOVANDEL_DOS_STATE WHO=" + who +
           " TMPDIR='" + r + "/tmp' " + desk.drives() + " TOVANDEL_SCRIPT='" + r + "/" + who +
           ".txt' TOVANDEL_CLOCK=1000000000 " + within +
           " setsid timeout 120 '" TOVANDEL_BIN_DIR "/tovan' 'D:\\DESK' > '" + r + "/out-" + who +
           ".txt' 2>&1; echo $? > '" + r + "/status-" + who + "') &";
}

bool waitFor(const fs::path& file) {
    for (int i = 0; i < 1200 && !fs::exists(file); ++i)
        std::system("sleep 0.05");
    return fs::exists(file);
}

std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> found;
    for (const auto& item : fs::directory_iterator(dir))
        found.insert(item.path().filename().string());
    return found;
}

std::set<std::string> launchDirectories(const fs::path& desk) {
    std::set<std::string> found;
    for (const std::string& name : names(desk))
        if (name.rfind("TW", 0) == 0 && name.size() == 12 && name.substr(8) == ".RUN")
            found.insert(name);
    return found;
}

// As if it had been left a while ago: what only age could tell is told.
void age(const fs::path& p) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

} // namespace

// The live wrapper runs beside the others or in a process namespace of its
// own (`within`), where its process numbers mean nothing to them.
void sweepAfterKills(const std::string& within) {
    WrapperDesk desk;
    const fs::path root = desk.root();
    const fs::path deskDir = root / "DESK";
    fs::create_directories(root / "tmp");
    fs::create_directories(deskDir / "ICONS");
    WrapperDesk::writeDos(
        deskDir / "PF-AA.AAA",
        "\n0\n" + WrapperDesk::entry(47, 95, "Wait", "D:\\WORK\\", "sh wait.sh", "W", 0, 0));
    // The program notes its wrapper's state file, says it runs, and waits.
    desk.program("wait.sh", "echo \"$TOVANDEL_DOS_STATE\" > ../state-$WHO\n"
                            "ps -o pgid= -p $$ | tr -d ' ' > ../group-$WHO\n"
                            "touch ../running-$WHO\n"
                            "while [ ! -e ../go-$WHO ]; do sleep 0.05; done");
    for (const char* who : {"alive", "killed"})
        std::ofstream(root / (std::string(who) + ".txt")) << "key w\n";

    // Two wrappers run their programs; one is killed outright with it.
    ASSERT_EQ(std::system(wrapper(desk, "alive", within).c_str()), 0);
    ASSERT_TRUE(waitFor(root / "running-alive")) << readWholeFile(root / "out-alive.txt");
    ASSERT_EQ(std::system(wrapper(desk, "killed").c_str()), 0);
    ASSERT_TRUE(waitFor(root / "running-killed")) << readWholeFile(root / "out-killed.txt");
    ASSERT_EQ(launchDirectories(deskDir).size(), 2u);
    std::string group = readWholeFile(root / "group-killed");
    ASSERT_GT(std::atoi(group.c_str()), 1) << group;
    ASSERT_EQ(::kill(-std::atoi(group.c_str()), SIGKILL), 0);
    ASSERT_TRUE(waitFor(root / "status-killed"));
    std::string killedState = readWholeFile(root / "state-killed");
    std::string aliveState = readWholeFile(root / "state-alive");
    ASSERT_FALSE(killedState.empty());
    killedState.pop_back();
    aliveState.pop_back();
    ASSERT_TRUE(fs::exists(killedState)) << "the kill left no state file to sweep";
    ASSERT_EQ(launchDirectories(deskDir).size(), 2u) << "the kill left no launch directory";
    // Both state files look as old as a kill long ago: the hold tells them apart.
    age(killedState);
    age(aliveState);

    // What killed desks and painters leave, and a save that still runs.
    WrapperDesk::writeDos(deskDir / "PF-AA.AAB", "\n-1\n");
    std::ofstream(deskDir / "PF-AA.AAC") << "";
    std::ofstream(deskDir / "ICONS" / "TS4KILLD.$$$") << "half an icon";
    const int running = HostFiles::holdAlive((deskDir / "ICONS" / "TS4LIVE0.$$$").string());
    ASSERT_GE(running, 0);
    for (const char* stale : {"MENUS.TMP", "LOG.TMP"}) {
        WrapperDesk::writeDos(deskDir / stale, "D:\\DESK\\PF-AA.AAB\nOld\n");
        age(deskDir / stale);
    }

    // The next wrapper starts a desk and stops it.
    // A moment with nothing to do, as after every first frame: the sweep
    // runs then.
    std::ofstream(root / "next.txt") << "wait 2\nkey Alt+S\n";
    ASSERT_EQ(std::system(wrapper(desk, "next").c_str()), 0);
    ASSERT_TRUE(waitFor(root / "status-next"));
    EXPECT_EQ(readWholeFile(root / "status-next"), "0\n") << readWholeFile(root / "out-next.txt");

    EXPECT_FALSE(fs::exists(killedState));
    EXPECT_TRUE(fs::exists(aliveState)) << "a live wrapper's state file was swept";
    EXPECT_EQ(names(root / "tmp"), std::set<std::string>{fs::path(aliveState).filename()});
    EXPECT_EQ(launchDirectories(deskDir).size(), 1u);
    EXPECT_EQ(names(deskDir / "ICONS"), std::set<std::string>{"TS4LIVE0.$$$"});
    for (const char* gone : {"PF-AA.AAB", "PF-AA.AAC", "MENUS.TMP", "LOG.TMP"})
        EXPECT_FALSE(fs::exists(deskDir / gone)) << gone;
    HostFiles::letGo(running);

    // The live wrapper's program ends: its desk comes back and logs the run,
    // and its session leaves nothing.
    std::ofstream(root / "alive.txt") << "key Alt+S\n";
    std::ofstream(root / "go-alive") << "";
    ASSERT_TRUE(waitFor(root / "status-alive"));
    EXPECT_EQ(readWholeFile(root / "status-alive"), "0\n") << readWholeFile(root / "out-alive.txt");
    EXPECT_NE(readWholeFile(deskDir / "USAGE.LOG").find("Wait "), std::string::npos);
    EXPECT_TRUE(launchDirectories(deskDir).empty());
    EXPECT_TRUE(names(root / "tmp").empty());
}

TEST(KilledLeftovers, TheNextStartSweepsWhatKillsLeftAndALiveWrapperKeepsItsOwn) {
    {
        SCOPED_TRACE("all in one process namespace");
        sweepAfterKills("");
    }
    // Another namespace needs the right to make one (root, as the suite runs).
    if (std::system("unshare --pid --fork true 2>/dev/null") != 0) {
        std::puts("no process namespace could be made: that half is not run");
        return;
    }
    SCOPED_TRACE("the live wrapper in a process namespace of its own");
    sweepAfterKills("unshare --pid --fork");
}
