/*
 * Checks that a file replaced through the DOS layer changes in one step, and that lines appended
 * by several processes do not mix. A save opens with openReplace, writes to a scratch file beside
 * the target and ends in commitReplace, whose flag decides whether the new bytes take the name or
 * are dropped. The tests work on drive D:, whose root they also read directly on the host, so
 * leftovers show up in the directory listing. Saves and appends in other processes are real forked
 * children.
 */
#include <gtest/gtest.h>

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/dos/SafeReplace.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class SafeReplaceTest : public ::testing::Test, protected ScratchDrive {
  protected:
    // Sorted because a directory iterator gives no fixed order, and the tests compare whole lists.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A short write still goes through commitReplace, with false, so that the scratch file is
    // removed and the result is false.
    static bool replace(const std::string& path, const std::string& text) {
        DosFile* file = Dos::openReplace(path, "wb");
        if (!file) return false;
        const bool written = Dos::write(text.data(), text.size(), file) == text.size();
        return Dos::commitReplace(file, written);
    }
};

TEST(SafeReplaceNames, ScratchNamesAreDosNamesOfTheirOwnForm) {
    // Even the largest 32-bit number must fit the full DOS form: eight characters, a dot and
    // three, 12 in all.
    for (std::uint32_t number : {0u, 35u, 36u, 4194304u, 0xFFFFFFFFu}) {
        const std::string name = SafeReplace::scratchName(number);
        EXPECT_EQ(name.size(), 12u) << name;
        EXPECT_TRUE(SafeReplace::isScratchName(name)) << name;
        EXPECT_TRUE(SafeReplace::validNewName(name)) << name;
    }
    EXPECT_NE(SafeReplace::scratchName(7), SafeReplace::scratchName(8));
    for (const char* other : {"TSAVE.$$$", "TS00001.$$$", "XS000001.$$$", "TS000001.TXT", "TS00-001.$$$"})
        EXPECT_FALSE(SafeReplace::isScratchName(other)) << other;
}

// A scratch file is judged by the lock its save holds while it writes, not
// by a process number: saves in progress keep theirs, in this process or
// another; what a killed save left and what no save holds go.
TEST_F(SafeReplaceTest, LeftoversOfDeadSavesGoAndNothingElse) {
    DosFile* mine = Dos::openReplace("D:\\PF-AB.AAA", "wb");
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(Dos::write("half", 4, mine), 4u);
    // Each child sends a byte once its scratch file is written; without that wait the parent could
    // count files too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    auto saving = [&ready](const char* page) {
        const pid_t child = fork();
        if (child == 0) {
            DosFile* file = Dos::openReplace(page, "wb");
            const char got = file && Dos::write("half", 4, file) == 4 ? 'S' : 'F';
            (void)!write(ready[1], &got, 1);
            // Keeps the save open and uncommitted; SIGKILL then ends it with no cleanup of its
            // own.
            pause(); // until killed
            _exit(0);
        }
        char got = 0;
        EXPECT_EQ(read(ready[0], &got, 1), 1);
        EXPECT_EQ(got, 'S');
        return child;
    };
    const pid_t other = saving("D:\\PF-AC.AAA");
    const pid_t killed = saving("D:\\PF-AD.AAA");
    kill(killed, SIGKILL);
    // Once the child is reaped its descriptors are closed, so its lock is gone before the sweep.
    waitpid(killed, nullptr, 0);
    put(SafeReplace::scratchName(12345), "no save holds it");
    put("TOVSAVE.$$$", "older versions' scratch");
    put("PF-AA.AAA", "\r\n-1\r\n");
    put("NOTES.$$$", "the user's");
    // Three scratch files of open saves and the four files just put.
    EXPECT_EQ(names().size(), 7u);
    // The killed child's scratch, the unheld one and TOVSAVE.$$$.
    EXPECT_EQ(Dos::removeLeftoverScratch("D:\\"), 3);
    const std::vector<std::string> left = names();
    EXPECT_EQ(std::count_if(left.begin(), left.end(), SafeReplace::isScratchName), 2);
    EXPECT_EQ(left.size(), 4u);
    EXPECT_TRUE(Dos::commitReplace(mine, true));
    EXPECT_EQ(bytes("PF-AB.AAA"), "half");
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    // The commit used up this process's scratch file, so just the second child's remains.
    EXPECT_EQ(Dos::removeLeftoverScratch("D:\\"), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"NOTES.$$$", "PF-AA.AAA", "PF-AB.AAA"}));
}

// The old content stays until the new one is complete; a failed write
// leaves no scratch file; a read-only file (owner's write bit clear) is
// refused whoever runs the program, and so is writing it in place.
TEST_F(SafeReplaceTest, AReplacementIsAllOrNothing) {
    put("PAGE.TXT", "old");
    DosFile* file = Dos::openReplace("D:\\PAGE.TXT", "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Dos::write("new", 3, file), 3u);
    EXPECT_EQ(bytes("PAGE.TXT"), "old");
    EXPECT_FALSE(Dos::commitReplace(file, false));
    EXPECT_EQ(names(), std::vector<std::string>{"PAGE.TXT"});
    EXPECT_TRUE(replace("D:\\PAGE.TXT", "new"));
    EXPECT_EQ(bytes("PAGE.TXT"), "new");
    EXPECT_EQ(names(), std::vector<std::string>{"PAGE.TXT"});

    // The kernel lets root write despite this mode, so the refusal has to come from the DOS layer.
    fs::permissions(host("PAGE.TXT"), fs::perms(0444));
    EXPECT_FALSE(replace("D:\\PAGE.TXT", "newer"));
    EXPECT_EQ(Dos::open("D:\\PAGE.TXT", "r+b"), nullptr);
    EXPECT_EQ(Dos::open("D:\\PAGE.TXT", "wt"), nullptr);
    EXPECT_EQ(bytes("PAGE.TXT"), "new");
}

// Lines appended by many programs at once each land whole.
TEST_F(SafeReplaceTest, LinesAppendedByManyProcessesStayWhole) {
    constexpr int writers = 8, lines = 200;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = fork();
        if (child == 0) {
            // The writer's number must stay one digit: the reader below counts on a nine-character
            // prefix.
            const std::string line = "writer " + std::to_string(w) + " " + std::string(90, 'a' + w);
            for (int i = 0; i < lines; ++i)
                if (!Dos::appendWhole("D:\\USAGE.LOG", line + "\n")) _exit(1);
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    std::istringstream in(bytes("USAGE.LOG"));
    std::vector<int> count(writers);
    std::string line;
    int total = 0;
    while (std::getline(in, line)) {
        ++total;
        // getline takes the LF and leaves the CR, so a whole line is 100 characters; a torn or
        // mixed one fails here or on its letters.
        ASSERT_EQ(line.size(), 9u + 90 + 1) << line; // "writer N ", the text, its CR
        const int w = line[7] - '0';
        ASSERT_EQ(line.substr(9, 90), std::string(90, 'a' + w));
        ++count[w];
    }
    EXPECT_EQ(total, writers * lines);
    // Lines lost to overwriting would leave some writer short of its 200.
    EXPECT_EQ(count, std::vector<int>(writers, lines));
}

} // namespace
