/*
 * Follows a program's return into the usage log, first through the functions that format the time
 * and the line, then through writeUsageLog on real files. That call reads the title, start time
 * and date from LOG.TMP, measures the time since the start, appends a line to USAGE.LOG and
 * deletes the record. It gives 1 for a line added and 0 for none, and as it uses up the record,
 * each call needs a fresh one.
 */
#include "core/UsageLog.h"

#include <algorithm>

#include "support/DeskFilesFixture.h"

namespace {

TEST(UsageLogLine, ElapsedTimes) {
    // Hours are neither padded nor bounded, and a negative time shows as zero.
    const std::pair<std::int32_t, const char*> cases[] = {{309, "0:05:09"},
                                                          {3 * 3600 + 2 * 60 + 1, "3:02:01"},
                                                          {36000, "10:00:00"},
                                                          {0, "0:00:00"},
                                                          {-20, "0:00:00"},
                                                          {59, "0:00:59"},
                                                          {200000 * 3600, "200000:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UsageLog::elapsedText(seconds), text) << seconds;
}

TEST(UsageLogLine, TitleFillsTwentyFiveColumns) {
    const std::string date = "Tue Mar 05 14:07:09 1996";
    EXPECT_EQ(UsageLog::line("Word Processor", date, 309),
              "Word Processor           Tue Mar 05 14:07:09 1996    Elapsed Time:  0:05:09");
    // Two columns too wide: the title is not cut, and the date follows without a blank.
    const std::string wide(27, 'W');
    EXPECT_EQ(UsageLog::line(wide, date, 1), wide + date + "    Elapsed Time:  0:00:01");
}

class UsageLogTest : public DeskFilesFixture {
  protected:
    // A negative value puts the start in the future.
    void putLog(std::int32_t startedAgo) {
        const std::int32_t at = Dos::time() - startedAgo;
        put("LOG.TMP", "Editor\r\n" + std::to_string(at) + "\r\nTue Mar 05 14:07:09 1996\r\n\r\n");
    }
};

TEST_F(UsageLogTest, EachReturnAppendsOneLineAndDeletesTheRecord) {
    putLog(309);
    ASSERT_EQ(UsageLog::writeUsageLog(desk_), 1);
    EXPECT_FALSE(exists("LOG.TMP"));
    putLog(0);
    ASSERT_EQ(UsageLog::writeUsageLog(desk_), 1);
    const std::string log = bytes("USAGE.LOG");
    const std::string head = "Editor                   Tue Mar 05 14:07:09 1996    Elapsed Time:  ";
    ASSERT_EQ(log.substr(0, head.size()), head);
    // The clock may tick on while the test runs; allow a second.
    const std::size_t firstEnd = log.find("\r\n");
    const std::string first = log.substr(head.size(), firstEnd - head.size());
    EXPECT_TRUE(first == "0:05:09" || first == "0:05:10") << first;
    EXPECT_EQ(log.substr(firstEnd + 2, head.size()), head);
    // The last line end is the last two bytes, so the next line starts cleanly.
    EXPECT_EQ(log.size() - log.rfind("\r\n"), 2u);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}

TEST_F(UsageLogTest, MissingOrShortRecordAddsNothing) {
    EXPECT_EQ(UsageLog::writeUsageLog(desk_), 0);
    EXPECT_FALSE(exists("USAGE.LOG"));
    // The date line is missing; such a record is deleted, not kept for another try.
    put("LOG.TMP", "Editor\r\n12345\r\n");
    EXPECT_EQ(UsageLog::writeUsageLog(desk_), 0);
    EXPECT_FALSE(exists("USAGE.LOG"));
    EXPECT_FALSE(exists("LOG.TMP"));
}

TEST_F(UsageLogTest, UnopenableLogAddsNothingButStillDropsTheRecord) {
    // A directory of that name makes opening the log fail.
    makeDir("USAGE.LOG");
    putLog(5);
    EXPECT_EQ(UsageLog::writeUsageLog(desk_), 0);
    EXPECT_FALSE(exists("LOG.TMP"));
}

TEST_F(UsageLogTest, ClockSetBackShowsZero) {
    putLog(-4000);
    ASSERT_EQ(UsageLog::writeUsageLog(desk_), 1);
    const std::string log = bytes("USAGE.LOG");
    // Seven characters of time and two of line end.
    EXPECT_EQ(log.substr(log.size() - 9), "0:00:00\r\n");
}

} // namespace
