// The desk killed (kill -9) at random moments while it saves pages and
// TB.GNF over and over: after every kill each file is whole, the old or the
// new version, and the next start works from it and clears away the
// scratch file of the save that was cut short.

#include "reliability/DeskProcesses.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "platform/dos/SafeReplace.h"

namespace {

// Under the sanitizers every start is several times slower: fewer kills
// there; the full count in the normal build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kills = 25;
#else
constexpr int kills = 110;
#endif

// Arranging and moving save the page; a step of the title bar colour in
// Color Options saves TB.GNF.
std::string busyScript() {
    std::ostringstream s;
    for (int i = 0; i < 4000; ++i) {
        s << "key Alt+A\nkey Esc\n";
        s << "key Ctrl+Right\nwait 7\nkey Ctrl+Right\nkey Enter\nkey Esc\n";
        s << "key Alt+H\nkey Alt+L\nkey Alt+B\nkey Alt+O\nkey Esc\nkey Esc\n";
    }
    return s.str();
}

// TB.GNF is whole when it has its 20 lines, each ended by CR LF.
bool wholeOptions(const std::string& bytes) {
    std::size_t lines = 0, start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        ++lines;
    return start == bytes.size() && lines == 20;
}

class KillDuringSave : public DeskProcesses {
  protected:
    int scratchFiles() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(root_ / "DESK"))
            if (SafeReplace::isScratchName(e.path().filename().string())) ++n;
        return n;
    }
};

TEST_F(KillDuringSave, EveryFileIsTheOldOrTheNewVersionAfterEachKill) {
    const std::vector<std::string> titles{"First", "Second", "Third"};
    makeDesk(titles);
    writeScript("busy.txt", busyScript());
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delay(0, 80);
    int cutSaves = 0, killed = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        // The scratch file a killed save left is gone once the next desk is up.
        const std::string page = bytes("DESK/PF-AA.AAA"), options = bytes("DESK/TB.GNF");
        const pid_t desk = startDesk("busy.txt", "busy.out");
        // Once the desk is saving (however slowly it started), a random moment.
        const auto start = std::chrono::steady_clock::now();
        while (bytes("DESK/PF-AA.AAA") == page && bytes("DESK/TB.GNF") == options &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        kill(desk, SIGKILL);
        if (waitDesk(desk) == 128 + SIGKILL) ++killed;
        cutSaves += scratchFiles();
        std::vector<std::string> shown;
        ASSERT_TRUE(wholePage(bytes("DESK/PF-AA.AAA"), shown)) << bytes("DESK/PF-AA.AAA");
        std::sort(shown.begin(), shown.end());
        ASSERT_EQ(shown, (std::vector<std::string>{"First", "Second", "Third"}));
        ASSERT_TRUE(wholeOptions(bytes("DESK/TB.GNF"))) << bytes("DESK/TB.GNF");
    }
    // A last start clears what the last kill left and shows the page.
    writeScript("quiet.txt", "wait 5\n");
    EXPECT_EQ(waitDesk(startDesk("quiet.txt", "quiet.out")), 2) << bytes("quiet.out");
    EXPECT_EQ(scratchFiles(), 0);
    std::vector<std::string> shown;
    EXPECT_TRUE(wholePage(bytes("DESK/PF-AA.AAA"), shown));
    EXPECT_EQ(killed, kills);
    std::printf("kill -9: %d kills, %d of them cut a save short (a scratch file left)\n", killed,
                cutSaves);
    EXPECT_GT(cutSaves, 0) << "no kill landed in a save: the test did not test";
}

} // namespace
