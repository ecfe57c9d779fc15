#include <gtest/gtest.h>

// The lock that keeps programs sharing a directory apart, across machines
// too: an advisory lock and a holder file that names its holder, kept fresh
// while held, taken over only once it has gone stale.

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/os/HostLock.h"
#include "support/WithoutNewThreads.h"

#include <csignal>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DosLockTest : public ::testing::Test, protected ScratchDrive {
  protected:
    void TearDown() override {
        unsetenv("TOVANDEL_LOCK_STALE");
        unsetenv("TOVANDEL_LOCK_WAIT");
    }
    static int take() { return Dos::lock("D:\\TB.LCK", "D:\\TB.HLD", "D:\\TB.HLT"); }
    static void timing(const char* stale, const char* wait) {
        setenv("TOVANDEL_LOCK_STALE", stale, 1);
        setenv("TOVANDEL_LOCK_WAIT", wait, 1);
    }
    // A child that takes the lock, says so through the pipe and holds it
    // until it is killed or `holdSeconds` have passed.
    static pid_t holdingChild(double holdSeconds) {
        int ready[2];
        if (pipe(ready) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            const int handle = take();
            const char got = handle >= 0 ? 'L' : 'F';
            (void)!write(ready[1], &got, 1);
            usleep(static_cast<useconds_t>(holdSeconds * 1e6));
            Dos::unlock(handle);
            _exit(0);
        }
        char got = 0;
        close(ready[1]);
        const bool held = read(ready[0], &got, 1) == 1 && got == 'L';
        close(ready[0]);
        return held ? child : -1;
    }
};

TEST(HostLockText, TheHolderFileNamesItsHolderAndWhenItWasRefreshed) {
    const std::string text = HostLock::holderText("00ff00ff00ff00ff", 1800000000, 1800000012.25);
    EXPECT_NE(text.find("pid " + std::to_string(getpid()) + " "), std::string::npos) << text;
    EXPECT_NE(text.find("host "), std::string::npos) << text;
    EXPECT_DOUBLE_EQ(HostLock::refreshedAt(text), 1800000012.25);
    // Every refresh writes over the last with the same length.
    EXPECT_EQ(text.size(), HostLock::holderText("00ff00ff00ff00ff", 1800000000, 9.5).size());
    for (const char* other : {"", "refreshed", "host a pid 1 refreshed x id 1\n", "\0\0\0"})
        EXPECT_LT(HostLock::refreshedAt(other), 0) << other;
}

// A second holder waits until the first lets go; the holder file is there
// only while the lock is held.
TEST_F(DosLockTest, AnotherProcessWaitsWhileItIsHeldAndHasItAfter) {
    // The other process is forked before the lock is taken: a lock held
    // runs a thread that keeps its holder file fresh, and a child forked
    // beside a running thread may find a lock of the allocator held by it
    // for ever (the sanitizers' allocator has no fork handler).
    int taken[2], ready[2];
    ASSERT_EQ(pipe(taken), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        char go = 0;
        if (read(taken[0], &go, 1) != 1) _exit(1);
        const int mine = take();
        const char got = mine >= 0 ? 'L' : 'F';
        Dos::unlock(mine);
        (void)!write(ready[1], &got, 1);
        _exit(0);
    }
    const int handle = take();
    ASSERT_GE(handle, 0);
    const std::string holder = bytes("TB.HLD");
    EXPECT_NE(holder.find("pid " + std::to_string(getpid()) + " "), std::string::npos) << holder;
    (void)!write(taken[1], "t", 1);
    fd_set set;
    FD_ZERO(&set);
    FD_SET(ready[0], &set);
    timeval wait{0, 300000};
    EXPECT_EQ(select(ready[0] + 1, &set, nullptr, nullptr, &wait), 0);
    Dos::unlock(handle);
    char got = 0;
    EXPECT_EQ(read(ready[0], &got, 1), 1);
    EXPECT_EQ(got, 'L');
    waitpid(child, nullptr, 0);
    for (const int end : {taken[0], taken[1], ready[0], ready[1]})
        close(end);
    EXPECT_FALSE(fs::exists(host("TB.HLD")));
    EXPECT_TRUE(fs::exists(host("TB.LCK")));
}

// A machine that cannot start the thread which keeps the holder file fresh
// (out of threads or memory for a moment) still gives the lock, unrefreshed,
// and lets it go; the program is not ended.
// The locks a program holds are its file system's: when that ends (a DOS
// machine's end) a lock still held goes with it, its refresher stopped and
// its holder file removed, as a release lets it go.
TEST_F(DosLockTest, ALockStillHeldGoesWithTheFileSystemThatTookIt) {
    const HostLockFiles files{host("OWN.LCK").string(), host("OWN.HLD").string(),
                              host("OWN.HLT").string()};
    const HostLockTiming timing{60, 0.2};
    {
        HostLock locks;
        ASSERT_GE(locks.take(files, timing), 0);
        EXPECT_TRUE(fs::exists(files.holder));
    }
    EXPECT_FALSE(fs::exists(files.holder));
    HostLock next;
    const int handle = next.take(files, timing);
    EXPECT_GE(handle, 0);
    next.release(handle);
    EXPECT_FALSE(fs::exists(files.holder));
}

TEST_F(DosLockTest, ItIsTakenAndLetGoWhenNoThreadCanStart) {
    if (!WithoutNewThreads::possible()) GTEST_SKIP() << "no address space cap under the sanitizer";
    const std::string holder = host("TB.HLD").string();
    const int status = WithoutNewThreads::run([&] {
        const int handle = take();
        const bool held = handle >= 0 && fs::exists(holder);
        Dos::unlock(handle);
        return held && !fs::exists(holder);
    });
    EXPECT_EQ(status, 0);
    const int after = take();
    EXPECT_GE(after, 0);
    Dos::unlock(after);
}

// A holder that keeps the lock far longer than the stale time is never
// robbed: it refreshes its file, and every take meanwhile ends busy.
TEST_F(DosLockTest, ALiveHolderKeepsItPastTheStaleTime) {
    timing("0.4", "0.3");
    const pid_t child = holdingChild(2.0);
    ASSERT_GT(child, 0);
    const std::string first = bytes("TB.HLD");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(take(), Dos::lockBusy) << i;
    EXPECT_NE(bytes("TB.HLD"), first); // refreshed meanwhile
    waitpid(child, nullptr, 0);
    const int handle = take();
    EXPECT_GE(handle, 0);
    Dos::unlock(handle);
}

// A holder killed while it holds the lock leaves its file. On a disk of
// this machine the advisory lock, let go by the kill, tells at once that a
// holder of this host is gone: its file is taken over without waiting for
// the stale time.
// (Across machines, where only the stale time tells, the network tests
// take over a killed desk's lock.)
TEST_F(DosLockTest, TheFileOfAHolderThatDiedHereIsTakenOverAtOnce) {
    timing("60", "0.5");
    const pid_t child = holdingChild(60);
    ASSERT_GT(child, 0);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(host("TB.HLD")));
    const int handle = take();
    ASSERT_GE(handle, 0);
    EXPECT_NE(bytes("TB.HLD").find("pid " + std::to_string(getpid()) + " "), std::string::npos);
    Dos::unlock(handle);
    EXPECT_FALSE(fs::exists(host("TB.HLD")));
    EXPECT_FALSE(fs::exists(host("TB.HLT")));

    // One that names no holder is taken once seen unchanged for a few
    // refreshes (it may be a holder of this host cut short before it wrote).
    put("TB.HLD", "");
    timing("2", "3");
    const int after = take();
    EXPECT_GE(after, 0);
    Dos::unlock(after);
}

// A holder judged gone (a machine asleep past the stale time) whose file
// another took over leaves that file alone when it lets go.
TEST_F(DosLockTest, LettingGoLeavesAHolderFileThatIsAnothers) {
    timing("0.2", "1");
    const int handle = take();
    ASSERT_GE(handle, 0);
    usleep(300000);             // held past the stale time
    fs::remove(host("TB.HLD")); // the other's file, made anew
    put("TB.HLD", "host other pid 7 since 1 refreshed 0000000000001.000 id 0123\n");
    Dos::unlock(handle);
    EXPECT_EQ(bytes("TB.HLD"), "host other pid 7 since 1 refreshed 0000000000001.000 id 0123\n");
}

} // namespace
