#include <gtest/gtest.h>

// Work spread over threads, and new files made many at a time: every job
// runs once, and each file appears whole or not at all, never over a file
// that is there.

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/dos/WholeFileBatch.h"
#include "platform/os/BesideThread.h"
#include "platform/os/WorkerThreads.h"
#include "support/FaultyDisk.h"
#include "support/WithoutNewThreads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

TEST(WorkerThreads, EveryJobRunsOnceWhateverTheCount) {
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(31),
                                    std::size_t(1000), std::size_t(100000)}) {
        std::vector<std::atomic<int>> runs(count);
        WorkerThreads::forEach(count, [&](std::size_t i) { runs[i].fetch_add(1); });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(runs[i].load(), 1) << i << " of " << count;
    }
}

// A machine that cannot start a thread now leaves the jobs to the caller's.
TEST(WorkerThreads, EveryJobRunsWhenNoThreadCanStart) {
    if (!WithoutNewThreads::possible()) GTEST_SKIP() << "no address space cap under the sanitizer";
    const int status = WithoutNewThreads::run([] {
        std::vector<int> runs(1000);
        WorkerThreads::forEach(runs.size(), [&](std::size_t i) { ++runs[i]; }, 4);
        return std::all_of(runs.begin(), runs.end(), [](int n) { return n == 1; });
    });
    EXPECT_EQ(status, 0);
}

// A job beside the caller runs once, on a thread of its own, or on the
// caller's when only one thread is allowed; join waits for its end.
TEST(WorkerThreads, AJobBesideTheCallerRunsOnceAndIsWaitedFor) {
    for (const char* threads : {"4", "1"}) {
        setenv("TOVANDEL_THREADS", threads, 1);
        std::atomic<int> runs{0};
        std::thread::id where;
        {
            BesideThread beside([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                where = std::this_thread::get_id();
                ++runs;
            });
            beside.join();
            EXPECT_EQ(runs.load(), 1) << threads;
        }
        EXPECT_EQ(runs.load(), 1) << threads;
        EXPECT_EQ(where == std::this_thread::get_id(), std::string(threads) == "1") << threads;
    }
    unsetenv("TOVANDEL_THREADS");
}

class CreateWholeFiles : public ::testing::Test, protected ScratchDrive {};

TEST_F(CreateWholeFiles, NewFilesAppearWholeAndTakenOrBadNamesAreLeftAlone) {
    makeDir("DESK");
    put("DESK/TAKEN.ICN", "the user's");
    put("DESK/lower.icn", "another case");
    std::vector<Dos::NewFile> files;
    for (int i = 0; i < 300; ++i)
        files.push_back({"APP" + std::to_string(i) + ".ICN", std::string(515, char('A' + i % 26))});
    files.push_back({"TAKEN.ICN", "new"});
    files.push_back({"TOO-LONG-NAME.ICN", "x"});
    files.push_back({"EMPTY.BAT", ""});
    const std::vector<bool> made = Dos::createWholeFiles("D:\\DESK", files);
    ASSERT_EQ(made.size(), files.size());
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(made[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(bytes("DESK/APP" + std::to_string(i) + ".ICN"), files[i].bytes) << i;
    }
    EXPECT_FALSE(made[300]);
    EXPECT_EQ(bytes("DESK/TAKEN.ICN"), "the user's");
    EXPECT_FALSE(made[301]);
    EXPECT_FALSE(std::filesystem::exists(host("DESK/TOO-LONG-NAME.ICN")));
    EXPECT_TRUE(made[302]);
    EXPECT_TRUE(std::filesystem::exists(host("DESK/EMPTY.BAT")));
    EXPECT_EQ(bytes("DESK/EMPTY.BAT"), "");
    // Nothing else: no scratch file, no unnamed file left behind a name.
    std::size_t count = 0;
    for (const auto& e : std::filesystem::directory_iterator(host("DESK"))) {
        (void)e;
        ++count;
    }
    EXPECT_EQ(count, 303u); // 300 icons, EMPTY.BAT and the two that were there
    // The DOS layer sees them at once.
    EXPECT_TRUE(Dos::exists("D:\\DESK\\APP299.ICN"));
}

TEST_F(CreateWholeFiles, AMissingDirectoryOrARefusingDiskMakesNothing) {
    EXPECT_EQ(Dos::createWholeFiles("D:\\NOWHERE", {{"A.ICN", "x"}}), std::vector<bool>{false});
    makeDir("DESK");
    FaultyDisk disk;
    disk.arm(3, FaultyDisk::Fault::NoSpace);
    EXPECT_EQ(Dos::createWholeFiles("D:\\DESK", {{"A.ICN", "xx"}, {"B.ICN", "yy"}}),
              (std::vector<bool>{true, false}));
    EXPECT_FALSE(std::filesystem::exists(host("DESK/B.ICN")));
    disk.arm(0, FaultyDisk::Fault::WriteProtect);
    EXPECT_EQ(Dos::createWholeFiles("D:\\DESK", {{"C.ICN", ""}}), std::vector<bool>{false});
    EXPECT_FALSE(std::filesystem::exists(host("DESK/C.ICN")));
}

// Files handed over one at a time are made while the caller goes on, each
// whole, and finish tells which were made. With one thread allowed none is
// made before finish, which makes them all on the caller's own.
TEST_F(CreateWholeFiles, ABatchMakesTheFilesHandedOverWhileTheCallerGoesOn) {
    makeDir("DESK");
    put("DESK/TAKEN.ICN", "the user's");
    auto count = [&] {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(host("DESK"))) {
            (void)e;
            ++n;
        }
        return n;
    };
    for (const char* threads : {"4", "1"}) {
        setenv("TOVANDEL_THREADS", threads, 1);
        WholeFileBatch batch("D:\\DESK");
        for (int i = 0; i < 500; ++i)
            batch.add({"F" + std::to_string(i) + ".ICN", std::string(515, char('a' + i % 26))});
        batch.add({"TAKEN.ICN", "new"});
        if (std::string(threads) == "1") {
            EXPECT_EQ(count(), 1u);
        } else {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (count() == 1 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            EXPECT_GT(count(), 1u) << "nothing made before finish";
        }
        const std::vector<bool> made = batch.finish();
        ASSERT_EQ(made.size(), 501u);
        for (int i = 0; i < 500; ++i) {
            EXPECT_TRUE(made[static_cast<std::size_t>(i)]) << threads << " " << i;
            EXPECT_EQ(bytes("DESK/F" + std::to_string(i) + ".ICN"),
                      std::string(515, char('a' + i % 26)));
        }
        EXPECT_FALSE(made[500]);
        EXPECT_EQ(bytes("DESK/TAKEN.ICN"), "the user's");
        EXPECT_EQ(count(), 501u);
        for (int i = 0; i < 500; ++i)
            std::filesystem::remove(host("DESK/F" + std::to_string(i) + ".ICN"));
    }
    unsetenv("TOVANDEL_THREADS");
}

} // namespace
