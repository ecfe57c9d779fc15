// Two desks on one directory in two process namespaces (two containers, or
// two machines on one network drive), where the process numbers of one mean
// nothing to the other:
//  - one desk adds buttons while the start of the other, which sweeps the
//    directory for the scratch files of saves that died, runs over and
//    over. No save of the first may lose its scratch file.
//  - each takes back only its own changes, and those of a desk that has
//    ended, though both are process 2 of their namespaces.

#include "reliability/DeskProcesses.h"

#include "core/DeskUndo.h"
#include "deskfile/PageChange.h"

#include <sched.h>
#include <set>
#include <sstream>
#include <string_view>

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

// A desk reduced to its changes, run as process 2 of a process namespace of
// its own (the number the desk under unshare's shell has too). It takes one
// order a line on a pipe and answers each with one character:
//  "add TITLE": a button added to the top page in one change of the desk
//               ('y' saved, 'n' not);
//  "undo":      the last change taken back, as Ctrl+Z does (the digit of
//               DeskUndo::Result);
//  "kill":      killed on the spot, as a desk whose machine went down.
class NamespacedDesk {
  public:
    explicit NamespacedDesk(const fs::path& deskDir) {
        int orders[2], answers[2];
        if (pipe(orders) != 0 || pipe(answers) != 0) return;
        const pid_t child = fork();
        if (child == 0) {
            close(orders[1]);
            close(answers[0]);
            if (unshare(CLONE_NEWPID) != 0) _exit(1);
            const pid_t first = fork(); // process 1 of the new namespace
            if (first == 0) {
                if (fork() == 0) serve(deskDir, orders[0], answers[1]); // process 2
                int status = 0;
                wait(&status);
                _exit(0);
            }
            int status = 0;
            waitpid(first, &status, 0);
            _exit(0);
        }
        close(orders[0]);
        close(answers[1]);
        orders_ = orders[1];
        answers_ = answers[0];
        outer_ = child;
        made_ = ask("undo") != 0; // a first answer: it runs
    }
    ~NamespacedDesk() {
        if (orders_ >= 0) close(orders_);
        if (answers_ >= 0) close(answers_);
        if (outer_ > 0) waitpid(outer_, nullptr, 0);
    }
    bool made() const { return made_; }
    // The answer to an order; 0 when the desk is gone.
    char ask(const std::string& order) const {
        const std::string line = order + "\n";
        if (write(orders_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return 0;
        char answer = 0;
        return read(answers_, &answer, 1) == 1 ? answer : 0;
    }
    static char resultOf(DeskUndo::Result r) { return static_cast<char>('0' + static_cast<int>(r)); }

  private:
    [[noreturn]] static void serve(const fs::path& deskDir, int orders, int answers) {
        unsetenv("TOVANDEL_DOS_STATE");
        // Its run file goes with the sandbox, though the desk is killed.
        const fs::path scratch = deskDir.parent_path() / "tmp";
        fs::create_directories(scratch);
        setenv("TMPDIR", scratch.c_str(), 1);
        Dos::configureDrives("D=" + deskDir.string());
        const Desk desk{"D:\\"};
        std::string line;
        for (char c; read(orders, &c, 1) == 1;) {
            if (c != '\n') {
                line += c;
                continue;
            }
            char answer = '?';
            if (line == "kill") raise(SIGKILL);
            if (line == "undo") answer = resultOf(DeskUndo::undoLast(desk).result);
            if (line.starts_with("add ")) answer = add(desk, line.substr(4)) ? 'y' : 'n';
            if (write(answers, &answer, 1) != 1) break;
            line.clear();
        }
        _exit(0);
    }
    static bool add(const Desk& desk, const std::string& title) {
        PageChange change(desk, desk.file("PF-AA.AAA"), "Add");
        if (change.refusal()) return false;
        PageFile& page = change.page();
        const int n = page.lastIndex() + 1;
        page.last();
        return page.add(PageFile::gridX(n), PageFile::gridY(n), title, "", "true", "", "", "", 0,
                        0, 0, 0) &&
               change.save();
    }

    int orders_ = -1, answers_ = -1;
    pid_t outer_ = -1;
    bool made_ = false;
};

TEST_F(PidNamespaces, EachDeskTakesBackItsOwnChangesAndThoseOfADeskThatEnded) {
    makeDesk({"First"});
    NamespacedDesk mine(root_ / "DESK"), theirs(root_ / "DESK");
    if (!mine.made() || !theirs.made())
        GTEST_SKIP() << "no process namespace can be made here (needs root)";
    auto titles = [&] {
        std::vector<std::string> t;
        EXPECT_TRUE(wholePage(bytes("DESK/PF-AA.AAA"), t));
        std::string all;
        for (const std::string& title : t)
            all += title + " ";
        return all;
    };
    using R = DeskUndo::Result;
    ASSERT_EQ(mine.ask("add Mine"), 'y');
    ASSERT_EQ(theirs.ask("add Theirs"), 'y');
    // The other desk runs and changed the page since: neither its change
    // nor the one under it is taken back.
    EXPECT_EQ(mine.ask("undo"), NamespacedDesk::resultOf(R::ChangedElsewhere));
    EXPECT_EQ(titles(), "First Mine Theirs ");

    // The real desk, as process 2 of a namespace of its own too, has no
    // change of its own: the running desk's stays.
    writeScript("undo.txt", "key Ctrl+Z\nkey Esc\n");
    const std::vector<std::string> inNamespace = {"unshare", "--pid", "--fork", "sh", "-c",
                                                  "\"$0\" \"$@\"; exit $?"};
    EXPECT_EQ(waitDesk(startDesk("undo.txt", "undo.out", "DESK", inNamespace)), 2)
        << bytes("undo.out");
    EXPECT_EQ(titles(), "First Mine Theirs ");

    // Killed, the other desk has ended: its change is anyone's to take back,
    // then this desk's own.
    EXPECT_EQ(theirs.ask("kill"), 0);
    EXPECT_EQ(waitDesk(startDesk("undo.txt", "undo.out", "DESK", inNamespace)), 2)
        << bytes("undo.out");
    EXPECT_EQ(titles(), "First Mine ");
    EXPECT_EQ(mine.ask("undo"), NamespacedDesk::resultOf(R::Undone));
    EXPECT_EQ(titles(), "First ");
}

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
