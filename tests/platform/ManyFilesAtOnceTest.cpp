#include <gtest/gtest.h>

// Work spread over threads, and new files made many at a time: every job
// runs once, and each file appears whole or not at all, never over a file
// that is there.

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/os/WorkerThreads.h"
#include "support/FaultyDisk.h"
#include "support/WithoutNewThreads.h"

#include <algorithm>
#include <atomic>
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

} // namespace
