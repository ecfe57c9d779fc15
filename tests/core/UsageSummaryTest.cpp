/*
 * Checks the reader of the usage log: how one line is parsed into title, launch time and seconds,
 * and how the lines add up per program for all time and for the last week. The input comes mostly
 * from UsageLog::line, so writer and reader are held to one format. The current time is handed to
 * the summary and fixed here, which keeps the edge of the week the same on every run.
 */
#include "core/UsageSummary.h"

#include "support/DeskFilesFixture.h"
#include "core/UsageLog.h"

namespace {

// Sun Jan 03 12:00:00 2027 as local calendar seconds.
constexpr std::int64_t now = 1798977600;

std::string logLine(const std::string& title, const std::string& date, std::int32_t seconds) {
    return UsageLog::line(title, date, seconds);
}

TEST(UsageSummaryLine, ReadsWhatTheDeskWrites) {
    // The line's title is a view of the text.
    UsageSummary::Line line;
    // Kept in a variable because the parsed title points into it and must not outlive it.
    const std::string word = logLine("Word Processor", "Sun Jan 03 11:00:00 2027", 309);
    ASSERT_TRUE(UsageSummary::parse(word, line));
    EXPECT_EQ(line.title, "Word Processor");
    EXPECT_EQ(line.seconds, 309);
    EXPECT_EQ(line.launch, now - 3600);
    // A title of 25 columns or more shifts the rest of the line.
    const std::string wide(27, 'W');
    // 61 seconds over 200000 hours is written as "200000:01:01", so every field of the time is
    // read.
    const std::string long_ = logLine(wide, "Sun Jan 03 11:00:00 2027", 200000 * 3600 + 61);
    ASSERT_TRUE(UsageSummary::parse(long_, line));
    EXPECT_EQ(line.title, wide);
    EXPECT_EQ(line.seconds, 200000LL * 3600 + 61);
    // The day as the old C library padded it, with a blank.
    const std::string padded = logLine("Editor", "Sun Jan  3 11:00:00 2027", 1) + "\r";
    ASSERT_TRUE(UsageSummary::parse(padded, line));
    EXPECT_EQ(line.launch, now - 3600);
}

TEST(UsageSummaryLine, RefusesWhatTheDeskDidNotWrite) {
    // Most cases spoil this line, which is sound, in one place, so each refusal has a single
    // cause. Minutes need two digits and must be below 60.
    const std::string good = logLine("Editor", "Sun Jan 03 11:00:00 2027", 309);
    const std::string cases[] = {
        "",
        "Editor",
        good.substr(0, good.size() - 2),                       // cut in the time
        logLine("Editor", "Sun Jan 03 11:00:00 202", 309),     // date too short
        logLine("Editor", "Sun Jam 03 11:00:00 2027", 309),    // no such month
        logLine("Editor", "Sun Jan 03 25:00:00 2027", 309),    // no such hour
        logLine("Editor", "Sun Jan 00 11:00:00 2027", 309),    // no such day
        "Editor" + good.substr(25),                            // title not padded
        "Editor                   Sun Jan 03 11:00:00 2027    Elapsed Time:  0:5:09",
        "Editor                   Sun Jan 03 11:00:00 2027    Elapsed Time:  0:65:09",
        "Editor                   Sun Jan 03 11:00:00 2027    Elapsed Time:  x:05:09",
    };
    for (const std::string& text : cases) {
        UsageSummary::Line line;
        EXPECT_FALSE(UsageSummary::parse(text, line)) << text;
    }
}

TEST(UsageSummary, MostTimeFirstForAllTimeAndTheLastWeek) {
    UsageSummary summary(now);
    // The week is tested at both edges: Clock starts exactly at the current time and counts, while
    // the two Paint lines lie a second to either side of seven days.
    summary.addText(logLine("Editor", "Sun Jan 03 11:00:00 2027", 100) + "\r\n" +
                    logLine("Game", "Mon Dec 07 10:00:00 2026", 5000) + "\r\n" +
                    logLine("Editor", "Sat Jan 02 09:00:00 2027", 200) + "\r\n" +
                    "garbage written by hand\r\n" +
                    logLine("Paint", "Sun Dec 27 12:00:01 2026", 300) + "\r\n" +  // 7 days less 1 s ago
                    logLine("Paint", "Sun Dec 27 11:59:59 2026", 40) + "\r\n" +   // just over 7 days
                    logLine("Clock", "Sun Jan 03 12:00:00 2027", 300) + "\n\r\n");
    // The unreadable line is counted here and in skipped; the empty line at the end is in neither.
    EXPECT_EQ(summary.lines(), 7);
    EXPECT_EQ(summary.skipped(), 1);

    const UsageSummary::Period& all = summary.allTime();
    ASSERT_EQ(all.programs.size(), 4u);
    EXPECT_EQ(all.programs[0].title, "Game");
    EXPECT_EQ(all.programs[1].title, "Paint");
    EXPECT_EQ(all.programs[1].runs, 2);
    EXPECT_EQ(all.programs[1].seconds, 340);
    EXPECT_EQ(all.programs[2].title, "Editor"); // 300 s in 2 runs before Clock's 300 s in 1
    EXPECT_EQ(all.programs[3].title, "Clock");
    EXPECT_EQ(all.runs, 6);
    // 5000 for Game, 340 for Paint and 300 each for Editor and Clock.
    EXPECT_EQ(all.seconds, 5940);

    const UsageSummary::Period& week = summary.lastWeek();
    ASSERT_EQ(week.programs.size(), 3u);
    EXPECT_EQ(week.programs[0].title, "Editor");
    EXPECT_EQ(week.programs[1].title, "Clock");
    // Only the 300 s run is left of Paint's 340 s, which moves it from before Editor to behind it.
    EXPECT_EQ(week.programs[2].title, "Paint");
    EXPECT_EQ(week.programs[2].seconds, 300);
    EXPECT_EQ(week.runs, 4);
    EXPECT_EQ(week.seconds, 900);
}

class UsageSummaryFile : public DeskFilesFixture {};

TEST_F(UsageSummaryFile, ReadsTheLogInPiecesAcrossLineEnds) {
    // More than one piece of the reader, so lines straddle the pieces.
    std::string text;
    // Every third line is Game, which gives 10000 of them and 20000 for Editor.
    for (int i = 0; i < 30000; ++i)
        text += logLine(i % 3 ? "Editor" : "Game", "Sun Jan 03 11:00:00 2027", 2) + "\r\n";
    text += "no line end at the end";
    put("USAGE.LOG", text);
    UsageSummary summary(now);
    ASSERT_TRUE(summary.readLog(desk_));
    // The text behind the last line end counts as a line as well, though it cannot be parsed.
    EXPECT_EQ(summary.lines(), 30001);
    EXPECT_EQ(summary.skipped(), 1);
    EXPECT_EQ(summary.allTime().runs, 30000);
    EXPECT_EQ(summary.allTime().programs[0].title, "Editor");
    EXPECT_EQ(summary.allTime().programs[0].runs, 20000);

    UsageSummary none(now);
    std::filesystem::remove(host("USAGE.LOG"));
    // A missing log is told by the result, and the summary stays empty.
    EXPECT_FALSE(none.readLog(desk_));
    EXPECT_TRUE(none.allTime().programs.empty());
}

TEST(UsageSummaryTime, HoursWithoutBound) {
    EXPECT_EQ(UsageSummary::timeText(0), "0:00:00");
    EXPECT_EQ(UsageSummary::timeText(3 * 3600 + 2 * 60 + 1), "3:02:01");
    // 18000000000 seconds do not fit in 32 bits, so a sum over many runs needs the wider type.
    EXPECT_EQ(UsageSummary::timeText(5000000LL * 3600), "5000000:00:00");
}

} // namespace
