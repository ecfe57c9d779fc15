// Two desks on one configuration directory at once, as two windows or two
// users on a network drive would have it, each making thousands of changes
// to the same page: arranging it, moving its first button and adding
// buttons. The page file must never be missing, empty or cut short while
// they run, and every button either desk added must be there at the end.

#include "reliability/DeskProcesses.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace {

// Under the sanitizers every desk runs several times slower: fewer rounds
// there, to look for memory faults on the same paths; the full count in the
// normal build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int cycles = 300;
#else
constexpr int cycles = 1000;
#endif                         // each: Alt+A and a keyboard move, two saves
constexpr int addsPerDesk = 8; // 2 + 2 x 8 buttons: the page never fills
constexpr int addEvery = cycles / addsPerDesk;

// Esc after each change closes the message box a refused change shows;
// with STOP off the desk itself ignores it.
std::string deskScript(char desk) {
    std::ostringstream s;
    int added = 0;
    for (int i = 0; i < cycles; ++i) {
        s << "key Alt+A\nkey Esc\n";
        s << "key Ctrl+Right\nwait 7\nkey Ctrl+Right\nkey Ctrl+Right\nkey Enter\nkey Esc\n";
        if (i % addEvery == addEvery - 1 && added < addsPerDesk) {
            s << "key Alt+H\nkey Alt+A\ntype " << desk << "-" << added++
              << "\nkey Alt+O\nkey Esc\nkey Esc\n";
        }
    }
    return s.str();
}

class TwoDesks : public DeskProcesses {};

TEST_F(TwoDesks, NoPageIsLostAndEveryAddedButtonStays) {
    makeDesk({"First", "Second"});
    writeScript("one.txt", deskScript('A'));
    writeScript("two.txt", deskScript('B'));
    const pid_t one = startDesk("one.txt", "one.out");
    const pid_t two = startDesk("two.txt", "two.out");

    // Watch the page file the whole time, as a third desk starting now would.
    long looks = 0, notWhole = 0, versions = 0;
    std::string previous;
    int running = 2, status[2] = {-1, -1};
    while (running > 0) {
        const std::string now = bytes("DESK/PF-AA.AAA");
        std::vector<std::string> titles;
        ++looks;
        if (!wholePage(now, titles)) ++notWhole;
        if (now != previous) ++versions;
        previous = now;
        usleep(200); // leave the processor to the desks
        for (int k = 0; k < 2; ++k) {
            const pid_t desk = k == 0 ? one : two;
            int raw = 0;
            if (status[k] == -1 && waitpid(desk, &raw, WNOHANG) == desk) {
                status[k] = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                --running;
            }
        }
    }
    EXPECT_EQ(status[0], 2) << bytes("one.out"); // the script's end
    EXPECT_EQ(status[1], 2) << bytes("two.out");
    EXPECT_EQ(notWhole, 0) << "of " << looks << " looks";
    std::vector<std::string> titles;
    ASSERT_TRUE(wholePage(bytes("DESK/PF-AA.AAA"), titles));
    std::set<std::string> expected{"First", "Second"};
    for (char desk : {'A', 'B'})
        for (int i = 0; i < addsPerDesk; ++i)
            expected.insert(std::string(1, desk) + "-" + std::to_string(i));
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()), expected);
    EXPECT_EQ(titles.size(), expected.size());
    // No scratch file is left; the lock file, the undo journal and the
    // record of the display are all that was added.
    for (const auto& e : std::filesystem::directory_iterator(root_ / "DESK"))
        EXPECT_TRUE(e.path().filename() == "PF-AA.AAA" || e.path().filename() == "TB.GNF" ||
                    e.path().filename() == "TB.LCK" || e.path().filename() == "UNDO.JRN" ||
                    e.path().filename() == "TB.DSP")
            << e.path();
    std::printf("two desks: %d changes each asked for, %ld versions of the page seen in %ld "
                "looks, %ld not whole\n",
                cycles * 2 + addsPerDesk, versions, looks, notWhole);
}

} // namespace
