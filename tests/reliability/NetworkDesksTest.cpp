// Two machines on one desk kept on a network drive: one share mounted
// twice through sshfs (an SFTP file system, which passes no advisory lock
// from one mount to the other), each mount standing for one machine. The
// mounts come from tests/scripts/network-share.sh in TOVANDEL_TEST_SHARES,
// with the served directory, where the tests look at what the server holds
// (a mount may show a file as this machine last saw it); without them the
// tests are skipped.

#include "reliability/DeskProcesses.h"

#include <chrono>
#include <set>
#include <sstream>

#include "core/DeskLock.h"
#include "core/UsageLog.h"
#include "platform/dos/Dos.h"
#include "platform/os/HostFiles.h"

namespace {

namespace fs = std::filesystem;

class NetworkDesks : public DeskProcesses {
  protected:
    void SetUp() override {
        const char* shares = std::getenv("TOVANDEL_TEST_SHARES");
        const std::string both = shares ? shares : "";
        const std::size_t cut = both.find(':'), second = both.find(':', cut + 1);
        if (second == std::string::npos)
            GTEST_SKIP() << "no network share: tests/scripts/network-share.sh runs these";
        DeskProcesses::SetUp();
        one_ = fs::path(both.substr(0, cut)) / "DESK";
        two_ = fs::path(both.substr(cut + 1, second - cut - 1)) / "DESK";
        server_ = fs::path(both.substr(second + 1)) / "DESK";
        std::error_code ec;
        fs::remove_all(one_, ec);
        fs::create_directories(one_);
    }
    void TearDown() override {
        if (one_.empty()) return;
        std::error_code ec;
        fs::remove_all(one_, ec);
        DeskProcesses::TearDown();
    }

    // The desk of makeDesk, put on the share.
    void shareDesk(const std::vector<std::string>& titles) const {
        makeDesk(titles);
        for (const char* name : {"TB.GNF", "PF-AA.AAA"})
            fs::copy_file(root_ / "DESK" / name, one_ / name);
    }

    // A process of this program on one mount, standing for a desk of that
    // machine: the drives and the desk state of a desk on it, then `work`.
    template <typename Work>
    pid_t onMachine(const fs::path& desk, Work work) const {
        const pid_t child = fork();
        if (child == 0) {
            Dos::configureDrives("D=" + desk.string());
            work();
            _exit(0);
        }
        return child;
    }

    static std::set<std::string> titlesOn(const std::string& page) {
        std::vector<std::string> titles;
        if (!wholePage(page, titles)) return {};
        return {titles.begin(), titles.end()};
    }

    fs::path one_, two_, server_;
};

// The desk's lock keeps programs on the two machines apart: each one reads
// a count, adds one and writes it back 150 times under the lock, with a
// moment between its changes as a desk has.
TEST_F(NetworkDesks, TheLockKeepsTheTwoMachinesApart) {
    constexpr int rounds = 150;
    std::ofstream(one_ / "COUNT.TXT") << "0";
    std::vector<pid_t> machines;
    for (const fs::path& desk : {one_, two_})
        machines.push_back(onMachine(desk, [] {
            for (int i = 0; i < rounds; ++i) {
                DeskLock lock(Desk{"D:\\"});
                if (!lock.held()) {
                    std::fprintf(stderr, "round %d: the lock was not had\n", i);
                    _exit(3);
                }
                DosFile* in = Dos::open("D:\\COUNT.TXT", "rb");
                char text[32] = {};
                const std::size_t got = in ? Dos::read(text, sizeof text - 1, in) : 0;
                EXPECT_TRUE(Dos::close(in));
                const std::string next = std::to_string(std::atoi(text) + 1);
                DosFile* out = Dos::openReplace("D:\\COUNT.TXT", "wb");
                if (!out || got == 0) _exit(4);
                const bool written = Dos::write(next.data(), next.size(), out) == next.size();
                if (!Dos::commitReplace(out, written)) _exit(5);
                usleep(5000);
            }
        }));
    for (pid_t machine : machines)
        EXPECT_EQ(waitDesk(machine), 0);
    EXPECT_EQ(readWholeFile(server_ / "COUNT.TXT"), std::to_string(2 * rounds));
}

// One desk adds five buttons through the Add dialog while the other, on
// the other machine, arranges the page over and over.
TEST_F(NetworkDesks, AddAgainstArrangeLosesNoButton) {
    shareDesk({"First", "Second"});
    std::ostringstream adds, arranges;
    for (int i = 0; i < 5; ++i)
        adds << "wait 9\nkey Alt+H\nkey Alt+A\ntype A-" << i << "\nkey Alt+O\nkey Esc\nkey Esc\n";
    for (int i = 0; i < 120; ++i)
        arranges << "key Alt+A\nkey Esc\n";
    writeScript("adds.txt", adds.str());
    writeScript("arranges.txt", arranges.str());
    const pid_t arranger = startDesk("arranges.txt", "arranges.out", two_.string());
    const pid_t adder = startDesk("adds.txt", "adds.out", one_.string());
    EXPECT_EQ(waitDesk(adder), 2) << bytes("adds.out");
    EXPECT_EQ(waitDesk(arranger), 2) << bytes("arranges.out");

    const std::set<std::string> titles = titlesOn(readWholeFile(server_ / "PF-AA.AAA"));
    int lost = 0;
    for (int i = 0; i < 5; ++i)
        lost += titles.count("A-" + std::to_string(i)) == 0;
    std::printf("network drive, Add against Alt+A: %d of 5 added buttons lost\n", lost);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(titles.count("First") + titles.count("Second"), 2u);
}

// Programs ending on both machines at once, each desk writing its line of
// the usage log as it comes back.
TEST_F(NetworkDesks, UsageLogLinesOfBothMachinesStayWhole) {
    constexpr int perMachine = 150;
    const std::string date = "Sun Jan 03 01:00:00 2027";
    std::vector<pid_t> machines;
    for (const std::string who : {"one", "two"})
        machines.push_back(onMachine(who == "one" ? one_ : two_, [who, &date] {
            for (int i = 0; i < perMachine; ++i)
                (void)UsageLog::append(Desk{"D:\\"}, "D:\\", UsageLog::line(who + "-" + std::to_string(i), date, i));
        }));
    for (pid_t machine : machines)
        EXPECT_EQ(waitDesk(machine), 0);
    std::istringstream log(readWholeFile(server_ / "USAGE.LOG"));
    std::set<std::string> whole;
    int lines = 0;
    for (std::string line; std::getline(log, line); ++lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t end = line.find(' ');
        const std::string title = line.substr(0, end);
        if (line == UsageLog::line(title, date, std::atoi(title.c_str() + 4)))
            whole.insert(title);
    }
    const int lost = 2 * perMachine - static_cast<int>(whole.size());
    std::printf("network drive, usage log: %d lines, %d of %d runs lost or torn\n", lines, lost,
                2 * perMachine);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(lines, 2 * perMachine);
}

// A desk of one machine holds the lock past the stale time, then is killed
// while it holds it: the desk of the other machine is told the desk is busy
// and changes nothing while the holder lives (it keeps its lock fresh), and
// takes the lock over once it has gone stale.
TEST_F(NetworkDesks, ADeskKilledHoldingTheLockIsTakenOverOnceStale) {
    shareDesk({"First", "Second"});
    setenv("TOVANDEL_LOCK_STALE", "1", 1);
    setenv("TOVANDEL_LOCK_WAIT", "0.5", 1);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = onMachine(one_, [&ready] {
        DeskLock lock(Desk{"D:\\"});
        const char held = lock.held() ? 'L' : 'F';
        (void)!write(ready[1], &held, 1);
        pause(); // killed here
    });
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'L');
    close(ready[0]);
    close(ready[1]);
    usleep(1500000); // past the stale time

    const fs::path busyShot = root_ / "busy.bmp";
    writeScript("busy.txt", "key Alt+H\nkey Alt+A\ntype B-0\nkey Alt+O\nshot " +
                                busyShot.string() + "\nkey Esc\nkey Esc\nkey Esc\n");
    EXPECT_EQ(waitDesk(startDesk("busy.txt", "busy.out", two_.string())), 2) << bytes("busy.out");
    EXPECT_EQ(titlesOn(readWholeFile(server_ / "PF-AA.AAA")), (std::set<std::string>{"First", "Second"}));
    EXPECT_TRUE(fs::exists(busyShot));

    kill(holder, SIGKILL);
    waitDesk(holder);
    setenv("TOVANDEL_LOCK_WAIT", "8", 1);
    writeScript("later.txt", "key Alt+H\nkey Alt+A\ntype B-1\nkey Alt+O\nkey Esc\nkey Esc\n");
    EXPECT_EQ(waitDesk(startDesk("later.txt", "later.out", two_.string())), 2) << bytes("later.out");
    unsetenv("TOVANDEL_LOCK_STALE");
    unsetenv("TOVANDEL_LOCK_WAIT");
    EXPECT_EQ(titlesOn(readWholeFile(server_ / "PF-AA.AAA")),
              (std::set<std::string>{"First", "Second", "B-1"}));
    EXPECT_FALSE(fs::exists(server_ / "TB.HLD"));
}

// A wrapper's launch directory on the share, held by a wrapper of the other
// machine whose program has run for an hour, stays when a desk of this
// machine sweeps: its lock does not reach this machine, and its age says
// nothing while the program runs. Judged by the holder file's naming:
// another machine's only after a week, this machine's (through this mount)
// by its lock, an earlier version's unnamed one after half an hour.
TEST_F(NetworkDesks, ALaunchDirectoryOfTheOtherMachineStaysWhileItsProgramRuns) {
    const auto aged = [&](const std::string& dir, std::chrono::seconds age) {
        fs::last_write_time(one_ / dir / "RUN.LCK", fs::file_time_type::clock::now() - age);
    };
    constexpr std::chrono::seconds hour(3600), days(8 * 24 * 3600);
    for (const char* dir : {"TW000001.RUN", "TW000002.RUN", "TW000003.RUN", "TW000004.RUN",
                            "TW000005.RUN", "TW000006.RUN"}) {
        fs::create_directories(one_ / dir);
        std::ofstream(one_ / dir / "APPBATCH.BAT") << "@echo off\r\n";
    }
    // Held by the other machine's wrapper, its program running for an hour.
    const int otherMachine = HostFiles::holdAliveNamed((two_ / "TW000001.RUN/RUN.LCK").string());
    ASSERT_GE(otherMachine, 0);
    aged("TW000001.RUN", hour);
    // Another machine's wrapper, an hour untouched; and one untouched for 8 days.
    std::ofstream(one_ / "TW000002.RUN/RUN.LCK") << "host other boot 0123 dev 0:99\n";
    aged("TW000002.RUN", hour);
    std::ofstream(one_ / "TW000005.RUN/RUN.LCK") << "host other boot 0123 dev 0:99\n";
    aged("TW000005.RUN", days);
    // This machine's wrapper, killed a moment ago; and one alive for an hour.
    HostFiles::letGo(HostFiles::holdAliveNamed((one_ / "TW000003.RUN/RUN.LCK").string()));
    const int thisMachine = HostFiles::holdAliveNamed((one_ / "TW000004.RUN/RUN.LCK").string());
    ASSERT_GE(thisMachine, 0);
    aged("TW000004.RUN", hour);
    // An earlier version's holder, naming nothing, an hour untouched.
    std::ofstream(one_ / "TW000006.RUN/RUN.LCK") << "";
    aged("TW000006.RUN", hour);

    const pid_t sweep = onMachine(one_, [] {
        _exit(Dos::removeAbandonedDirectories("D:\\", +[](const std::string& name) {
            return name.size() == 12 && name.rfind("TW", 0) == 0;
        }, "RUN.LCK", 60));
    });
    EXPECT_EQ(waitDesk(sweep), 3);
    EXPECT_TRUE(fs::exists(server_ / "TW000001.RUN/APPBATCH.BAT"));
    EXPECT_TRUE(fs::exists(server_ / "TW000002.RUN/APPBATCH.BAT"));
    EXPECT_FALSE(fs::exists(server_ / "TW000003.RUN"));
    EXPECT_TRUE(fs::exists(server_ / "TW000004.RUN/APPBATCH.BAT"));
    EXPECT_FALSE(fs::exists(server_ / "TW000005.RUN"));
    EXPECT_FALSE(fs::exists(server_ / "TW000006.RUN"));
    HostFiles::letGo(otherMachine);
    HostFiles::letGo(thisMachine);
}

} // namespace
