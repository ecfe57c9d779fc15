// Two desks on one directory in two process namespaces (two containers, or
// two machines on one network drive), where the process numbers of one mean
// nothing to the other: one desk adds buttons while the start of the other,
// which sweeps the directory for the scratch files of saves that died, runs
// over and over. No save of the first may lose its scratch file.

#include "reliability/DeskProcesses.h"

#include <sched.h>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class PidNamespaces : public DeskProcesses {
  protected:
    // A process in a namespace of its own that sweeps the desk directory as
    // every desk start does, until STOP appears; the number it removed goes
    // to SWEPT. -1 when no namespace can be made here.
    pid_t startSweeper() const {
        const fs::path desk = root_ / "DESK", stop = root_ / "STOP", swept = root_ / "SWEPT";
        int ready[2];
        if (pipe(ready) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            const bool own = unshare(CLONE_NEWPID) == 0;
            (void)!write(ready[1], own ? "N" : "F", 1);
            if (!own) _exit(1);
            const pid_t first = fork(); // process 1 of the new namespace
            if (first == 0) {
                Dos::configureDrives("D=" + desk.string());
                long removed = 0;
                while (!fs::exists(stop))
                    removed += Dos::removeLeftoverScratch("D:\\");
                std::ofstream(swept) << removed;
                _exit(0);
            }
            int status = 0;
            waitpid(first, &status, 0);
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
        }
        char got = 0;
        const bool made = read(ready[0], &got, 1) == 1 && got == 'N';
        close(ready[0]);
        close(ready[1]);
        if (!made) waitDesk(child);
        return made ? child : -1;
    }
};

TEST_F(PidNamespaces, ADeskOfAnotherNamespaceKeepsItsSaves) {
    makeDesk({"First", "Second"});
    const pid_t sweeper = startSweeper();
    if (sweeper < 0) GTEST_SKIP() << "no process namespace can be made here (needs root)";
    constexpr int adds = 15;
    std::ostringstream script;
    for (int i = 0; i < adds; ++i)
        script << "key Alt+H\nkey Alt+A\ntype N-" << i << "\nkey Alt+O\nkey Esc\nkey Esc\n";
    writeScript("adds.txt", script.str());
    // The desk in a namespace of its own too, under a shell there, so that
    // it is not process 1 of it.
    const pid_t adder =
        startDesk("adds.txt", "adds.out", "DESK",
                  {"unshare", "--pid", "--fork", "sh", "-c", "\"$0\" \"$@\"; exit $?"});
    const int status = waitDesk(adder);
    std::ofstream(root_ / "STOP") << "";
    EXPECT_EQ(waitDesk(sweeper), 0);
    EXPECT_EQ(status, 2) << bytes("adds.out");

    std::vector<std::string> titles;
    ASSERT_TRUE(wholePage(bytes("DESK/PF-AA.AAA"), titles));
    const std::set<std::string> kept(titles.begin(), titles.end());
    int lost = 0;
    for (int i = 0; i < adds; ++i)
        lost += kept.count("N-" + std::to_string(i)) == 0;
    // (A sweep may still meet a scratch file in the moment between its
    // making and its lock; the save then takes another name.)
    std::printf("two process namespaces: %d of %d adds lost, %s scratch files swept\n", lost,
                adds, bytes("SWEPT").c_str());
    EXPECT_EQ(lost, 0);
}

} // namespace
