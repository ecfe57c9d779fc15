// tovan --usage: the table a user reads of the desk's usage log.

#include "TovanSandbox.h"

#include "core/UsageLog.h"
#include "platform/dos/Dos.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A launch `ago` seconds before now, as the desk writes its line.
std::string launched(const std::string& title, std::int32_t ago, std::int32_t seconds) {
    std::string date = Dos::timeText(Dos::time() - ago);
    date.pop_back();
    return UsageLog::line(title, date, seconds) + "\n";
}

constexpr std::int32_t day = 24 * 3600;

} // namespace

TEST(TovanUsage, TableOfAllTimeAndTheLastWeekMostTimeFirst) {
    const TovanSandbox box;
    box.writeDos("desk/USAGE.LOG", launched("Commander", 30 * day, 7200) +
                                       launched("Editor", 2 * day, 600) +
                                       "half a line cut by a full disk\n" +
                                       launched("Editor", 3600, 300) +
                                       launched("Tetris", 60, 1800));
    const TovanSandbox::Result result = box.run("--usage desk");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string& out = result.out;
    const std::size_t week = out.find("Last 7 days");
    ASSERT_NE(week, std::string::npos) << out;
    const std::string all = out.substr(0, week), recent = out.substr(week);
    // All time: Commander's two hours lead, then Tetris, then Editor's two runs.
    EXPECT_NE(all.find("  Commander                       1       2:00:00\n"
                       "  Tetris                          1       0:30:00\n"
                       "  Editor                          2       0:15:00\n"),
              std::string::npos)
        << out;
    EXPECT_NE(all.find("  Total                           4       2:45:00\n"), std::string::npos) << out;
    // The last week has no Commander.
    EXPECT_EQ(recent.find("Commander"), std::string::npos) << out;
    EXPECT_NE(recent.find("  Tetris                          1       0:30:00\n"
                          "  Editor                          2       0:15:00\n"),
              std::string::npos)
        << out;
    EXPECT_NE(recent.find("  Total                           3       0:45:00\n"), std::string::npos) << out;
    EXPECT_NE(out.find("1 of 5 lines were not written by the desk and are left out."),
              std::string::npos)
        << out;
}

TEST(TovanUsage, ADeskWithoutLogAndWrongArguments) {
    const TovanSandbox box;
    box.writeDos("desk/TB.GNF", "");
    TovanSandbox::Result result = box.run("--usage desk");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("No program has been started from this desk yet"), std::string::npos)
        << result.out;
    result = box.run("--usage nowhere");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot find the desk directory"), std::string::npos) << result.err;
    result = box.run("--usage desk other");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("Usage: tovan --usage"), std::string::npos) << result.err;
}

// Titles are kept in the desk's character set (code page 437: 0x82 is é,
// 0x8A è, 0x94 ö): the table shows them in the terminal's, in their columns.
TEST(TovanUsage, TitlesInTheTerminalsCharacters) {
    const TovanSandbox box;
    box.writeDos("desk/USAGE.LOG", launched("Caf\x82 Cr\x8Ame", 60, 600) +
                                       launched("K\x94nig", 120, 300));
    // A title in the table's first column, 25 wide, as the terminal shows it.
    auto row = [](const std::string& title, std::size_t shown, const char* time) {
        return "  " + title + std::string(25 - shown, ' ') + "       1" + time + "\n";
    };
    const struct {
        const char* locale;
        std::string cafe, konig;
    } cases[] = {
        {"LC_ALL=C.UTF-8", row("Caf\xC3\xA9 Cr\xC3\xA8me", 10, "       0:10:00"),
         row("K\xC3\xB6nig", 5, "       0:05:00")},
        // A terminal of plain ASCII shows what it has, and '?' for the rest.
        {"LC_ALL=C", row("Caf? Cr?me", 10, "       0:10:00"), row("K?nig", 5, "       0:05:00")},
    };
    for (const auto& c : cases) {
        const TovanSandbox::Result result = box.run("--usage desk", c.locale);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find(c.cafe + c.konig), std::string::npos)
            << c.locale << "\n" << result.out;
    }
}
