#include "core/UsageIndex.h"

#include <gtest/gtest.h>

#include "support/DeskFilesFixture.h"

namespace {

class UsageIndexTest : public DeskFilesFixture {
  protected:
    static std::string logLine(const std::string& title) {
        std::string line = title;
        line.resize(25, ' ');
        return line + "Tue Mar 05 14:07:09 1996    Elapsed Time:  0:00:05\r\n";
    }
    void append(const std::string& text) const { put("USAGE.LOG", bytes("USAGE.LOG") + text); }
    static UsageCounts load() { return UsageIndex::load("D:\\"); }
};

// Runs and the latest run per title, across block ends, a long title and a
// line still being written (no line end yet: counted at the next look).
TEST_F(UsageIndexTest, CountsEveryWholeLineOfTheLogOnce) {
    std::string log;
    for (int i = 0; i < 3000; ++i)
        log += logLine(i % 3 == 2 ? "Calc" : "Editor");
    const std::string cut = logLine("Editor");
    put("USAGE.LOG", log + logLine(std::string(30, 'T')) + "\r\n" + cut.substr(0, 30));
    UsageCounts counts = load();
    EXPECT_EQ(counts.ofTitle("Editor").runs, 2000);
    EXPECT_EQ(counts.ofTitle("Calc").runs, 1000);
    EXPECT_EQ(counts.ofTitle("Calc").lastRun, 3000);
    EXPECT_EQ(counts.ofTitle(std::string(25, 'T')).runs, 1);
    EXPECT_EQ(counts.ofTitle("editor").runs, 0); // the log keeps the title as it was
    EXPECT_EQ(counts.logLines(), 3002);
    append(cut.substr(30));
    EXPECT_EQ(load().ofTitle("Editor").runs, 2001);
    EXPECT_EQ(load().logLines(), 3003);
    EXPECT_TRUE(exists("USAGE.IDX"));
}

// The index is read and only the lines after it: lines before it that
// changed in place (same length, same last bytes) are not read again. A
// log that was replaced or shortened is counted afresh.
TEST_F(UsageIndexTest, ReadsOnlyWhatTheLogGainedAndRecountsAReplacedLog) {
    put("USAGE.LOG", logLine("Alpha") + logLine("Alpha") + logLine("Omega"));
    EXPECT_EQ(load().ofTitle("Alpha").runs, 2);
    put("USAGE.LOG", logLine("Betaa") + logLine("Betaa") + logLine("Omega") + logLine("Gamma"));
    UsageCounts counts = load();
    EXPECT_EQ(counts.ofTitle("Alpha").runs, 2); // from the index
    EXPECT_EQ(counts.ofTitle("Betaa").runs, 0);
    EXPECT_EQ(counts.ofTitle("Gamma").runs, 1);
    put("USAGE.LOG", logLine("Betaa"));
    counts = load();
    EXPECT_EQ(counts.ofTitle("Alpha").runs, 0);
    EXPECT_EQ(counts.ofTitle("Betaa").runs, 1);
    put("USAGE.LOG", logLine("Betaa") + logLine("Delta") + logLine("Omega") + logLine("Gamma"));
    counts = load(); // the bytes where the index ended differ
    EXPECT_EQ(counts.ofTitle("Delta").runs, 1);
    EXPECT_EQ(counts.logLines(), 4);
    std::filesystem::remove(host("USAGE.LOG"));
    EXPECT_EQ(load().logLines(), 0);
}

// A damaged or foreign index is made again from the log.
TEST_F(UsageIndexTest, ADamagedIndexIsMadeAgainFromTheLog) {
    put("USAGE.LOG", logLine("Alpha") + logLine("Alpha"));
    EXPECT_EQ(load().ofTitle("Alpha").runs, 2);
    const std::string good = bytes("USAGE.IDX");
    for (const std::string& bad :
         {std::string(), std::string("garbage\n"), good.substr(0, good.size() - 3),
          good + "T\tx\t1\t1\tAlpha\n", good + "Z\n"}) {
        put("USAGE.IDX", bad);
        EXPECT_EQ(load().ofTitle("Alpha").runs, 2) << bad;
    }
}

// A launch the desk recorded counts for its button at once; when its line
// reaches the log it is not counted again for the title. A line the desk
// did not record counts for the title.
TEST_F(UsageIndexTest, ARecordedLaunchCountsForItsButtonOnce) {
    put("USAGE.LOG", logLine("Setup"));
    ASSERT_TRUE(UsageIndex::recordLaunch("D:\\", "D:\\PF-AA.AAD", 1, "Setup"));
    UsageCounts counts = load();
    EXPECT_EQ(counts.of("D:\\PF-AA.AAD", 1, "Setup").runs, 2); // its own run and the title's
    EXPECT_EQ(counts.of("D:\\PF-AA.AAB", 1, "Setup").runs, 1);
    append(logLine("Setup"));
    counts = load();
    EXPECT_EQ(counts.of("D:\\PF-AA.AAD", 1, "Setup").runs, 2);
    EXPECT_EQ(counts.of("D:\\PF-AA.AAB", 1, "Setup").runs, 1);
    EXPECT_TRUE(counts.pending.empty());
    append(logLine("Setup"));
    EXPECT_EQ(load().of("D:\\PF-AA.AAB", 1, "Setup").runs, 2);
    // Another title now at that place is another button; the same title one
    // place lower is the button moved down by a removal before it.
    EXPECT_EQ(load().of("D:\\PF-AA.AAD", 1, "Other").runs, 0);
    EXPECT_EQ(load().of("D:\\PF-AA.AAD", 0, "Setup").runs, 3);
}

// A launch whose line never comes (the usage log was off at the return)
// stays counted for its button and stops waiting after a while.
TEST_F(UsageIndexTest, ALaunchWhoseLineNeverComesStopsWaiting) {
    ASSERT_TRUE(UsageIndex::recordLaunch("D:\\", "D:\\PF-AA.AAA", 0, "Editor"));
    std::string log;
    for (int i = 0; i < 100; ++i)
        log += logLine("Other");
    put("USAGE.LOG", log + logLine("Editor"));
    const UsageCounts counts = load();
    EXPECT_TRUE(counts.pending.empty());
    EXPECT_EQ(counts.of("D:\\PF-AA.AAA", 0, "Editor").runs, 2);
    EXPECT_EQ(counts.ofTitle("Editor").runs, 1);
}

TEST_F(UsageIndexTest, TheIndexTextReadsBackAsWritten) {
    UsageIndex::Contents c;
    c.logBytes = 1234;
    c.logTail = std::string("\r\n\0\xff", 4);
    c.counts.countLogLine(logLine("M\x81ller"));
    c.counts.recordLaunch("D:\\PF-AA.AAB", 7, "Caf\x82");
    c.counts.recordLaunch("D:\\PF-AA.AAB", 7, "Caf\x82");
    UsageIndex::Contents back;
    ASSERT_TRUE(UsageIndex::parse(UsageIndex::text(c), back));
    EXPECT_EQ(UsageIndex::text(back), UsageIndex::text(c));
    EXPECT_EQ(back.logBytes, 1234);
    EXPECT_EQ(back.logTail, c.logTail);
    const UsageCounts::Usage u = back.counts.of("D:\\PF-AA.AAB", 7, "Caf\x82");
    EXPECT_EQ(u.runs, 2);
    EXPECT_EQ(u.lastRun, 3);
    EXPECT_DOUBLE_EQ(u.score, 1.0 + std::exp2(-1.0 / UsageCounts::halfLife));
}

} // namespace
