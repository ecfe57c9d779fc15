#include "deskfile/PageFile.h"

#include <algorithm>
#include <sys/wait.h>
#include <unistd.h>

#include "support/DeskFilesFixture.h"

namespace {

std::pair<int, int> position(const ButtonEntry& e) {
    return {e.x, e.y};
}

class PageFileTest : public DeskFilesFixture {
  protected:
    // n program buttons on the grid, titled B0, B1, ...
    static PageFile pageOf(int n) {
        PageFile page;
        for (int i = 0; i < n; ++i) {
            page.last();
            EXPECT_TRUE(page.add(PageFile::gridX(i), PageFile::gridY(i), "B" + std::to_string(i),
                                 "C:\\", "P", "I.ICN", "", "", 0, 0, 0, 0));
        }
        return page;
    }
};

TEST_F(PageFileTest, TwoEntriesMakeTheTwentyEightLineLayout) {
    PageFile page;
    EXPECT_FALSE(page.read(desk_, "D:\\NONE"));
    page.last();
    EXPECT_TRUE(page.add(-5, 95, "Write", "C:\\WP\\", "WP.EXE", "WP.ICN", "PW", "W", 0, 1, 1, 0));
    page.last();
    EXPECT_TRUE(page.add(171, 95, "Games", "D:\\PF-AA.AAB", "", "G.ICN", "", "", 1, 0, 0, 1));
    ASSERT_EQ(page.write(desk_, "D:\\PF-AA.AAA"), 1);
    EXPECT_EQ(bytes("PF-AA.AAA"), "\r\n1\r\n"
                                  "-5\r\n95\r\nWrite\r\nC:\\WP\\\r\nWP.EXE\r\nWP.ICN\r\nPW\r\nW\r\n"
                                  "0\r\n1\r\n1\r\n0\r\n\r\n"
                                  "171\r\n95\r\nGames\r\nD:\\PF-AA.AAB\r\n\r\nG.ICN\r\n\r\n\r\n"
                                  "1\r\n0\r\n0\r\n1\r\n\r\n");
}

TEST_F(PageFileTest, WriteThenReadGivesIdenticalEntries) {
    PageFile out;
    EXPECT_FALSE(out.read(desk_, "D:\\NONE"));
    out.last();
    EXPECT_TRUE(out.add(-40, -1, "T", "C:\\A\\", "", "X.ICN", "ABC", "K", 0, 3, 1, 1));
    out.last();
    EXPECT_TRUE(
        out.add(543, 350, std::string(20, 't'), "D:\\PF-AA.AAB", "", "", "", "", 1, 0, 0, 0));
    ASSERT_EQ(out.write(desk_, "D:\\PF-AA.AAP"), 1);
    PageFile in;
    ASSERT_EQ(in.read(desk_, "D:\\PF-AA.AAP"), 1);
    ASSERT_EQ(in.lastIndex(), 1);
    for (int i = 0; i <= 1; ++i) {
        const ButtonEntry& a = out.entries()[i];
        const ButtonEntry& b = in.entries()[i];
        EXPECT_EQ(std::tie(a.x, a.y, a.icon, a.title, a.path, a.program, a.password, a.key,
                           a.isPage, a.waitAfter, a.askVariables, a.isBatchFile),
                  std::tie(b.x, b.y, b.icon, b.title, b.path, b.program, b.password, b.key,
                           b.isPage, b.waitAfter, b.askVariables, b.isBatchFile))
            << "entry " << i;
    }
}

TEST_F(PageFileTest, EmptyPages) {
    PageFile page;
    put("ROOT", "\r\n-1\r\n");
    EXPECT_EQ(page.read(desk_, "D:\\ROOT"), 1);
    EXPECT_EQ(page.lastIndex(), -1);
    put("ZERO", "");
    EXPECT_EQ(pageOf(3).read(desk_, "D:\\ZERO"), 0);
    PageFile other = pageOf(3);
    EXPECT_EQ(other.read(desk_, "D:\\MISSING"), 0);
    EXPECT_EQ(other.lastIndex(), -1);
    EXPECT_EQ(other.hasSubpages(), 0);
}

TEST_F(PageFileTest, NewButtonsGoOnTheGrid) {
    const PageFile page = pageOf(20);
    const std::array<std::pair<int, int>, 20> expected = {{
        {47, 95},   {171, 95},  {295, 95},  {419, 95},  {543, 95},  {47, 180},  {171, 180},
        {295, 180}, {419, 180}, {543, 180}, {47, 265},  {171, 265}, {295, 265}, {419, 265},
        {543, 265}, {47, 350},  {171, 350}, {295, 350}, {419, 350}, {543, 350},
    }};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(position(page.entries()[i]), expected[i]) << i;
}

TEST_F(PageFileTest, FullPageRefusesAnotherButton) {
    PageFile page = pageOf(20);
    page.last();
    EXPECT_EQ(page.add(0, 0, "X", "", "", "", "", "", 0, 0, 0, 0), 0);
    EXPECT_EQ(page.lastIndex(), 19);
    EXPECT_EQ(page.entries()[19].title, "B19");
}

TEST_F(PageFileTest, CursorWrapsAround) {
    PageFile five = pageOf(5);
    five.last();
    five.next();
    EXPECT_EQ(five.entryCursor(), 0);
    five.previous();
    EXPECT_EQ(five.entryCursor(), 4);
    five.first();
    five.next();
    EXPECT_EQ(five.entryCursor(), 1);
    PageFile one = pageOf(1);
    one.first();
    one.next();
    EXPECT_EQ(one.entryCursor(), 0);
    one.previous();
    EXPECT_EQ(one.entryCursor(), 0);
}

TEST_F(PageFileTest, RemovingKeepsTheOtherPositions) {
    PageFile page = pageOf(5);
    page.first();
    page.next();
    page.next();
    ASSERT_EQ(page.removeCurrent(desk_), 1);
    EXPECT_EQ(page.lastIndex(), 3);
    EXPECT_EQ(page.entryCursor(), 2);
    const int xs[] = {47, 171, 419, 543};
    const char* titles[] = {"B0", "B1", "B3", "B4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page.entries()[i].x, xs[i]);
        EXPECT_EQ(page.entries()[i].y, 95);
        EXPECT_EQ(page.entries()[i].title, titles[i]);
    }
    page.last();
    ASSERT_EQ(page.removeCurrent(desk_), 1);
    EXPECT_EQ(page.entryCursor(), 3); // one past the end now
    EXPECT_EQ(page.removeCurrent(desk_), 0);
    EXPECT_EQ(page.setCurrent("X", "", "", "", "", "", 0, 0, 0, 0), 0);
    EXPECT_EQ(page.lastIndex(), 2);
}

TEST_F(PageFileTest, RemovingAPageButtonDeletesExactlyItsFile) {
    put("PF-AA.AAB", "\r\n-1\r\n");
    put("PF-AA.AAC", "\r\n-1\r\n");
    PageFile page;
    EXPECT_FALSE(page.read(desk_, "D:\\NONE"));
    page.last();
    EXPECT_TRUE(page.add(47, 95, "Sub", "D:\\PF-AA.AAB", "", "", "", "", 1, 0, 0, 0));
    page.last();
    EXPECT_TRUE(page.add(171, 95, "Prog", "D:\\PF-AA.AAC", "X", "", "", "", 0, 0, 0, 0));
    EXPECT_EQ(page.hasSubpages(), 1);
    page.last();
    ASSERT_TRUE(page.removeCurrent(desk_)); // a program button: its path is left alone
    EXPECT_TRUE(exists("PF-AA.AAC"));
    page.first();
    ASSERT_TRUE(page.removeCurrent(desk_));
    EXPECT_FALSE(exists("PF-AA.AAB"));
    EXPECT_TRUE(exists("PF-AA.AAC"));
    EXPECT_EQ(page.hasSubpages(), 0);
}

TEST_F(PageFileTest, SettersChangeOnlyTheirPart) {
    PageFile page = pageOf(2);
    page.first();
    ASSERT_EQ(page.setCurrent("New", std::string(60, 'p'), "RUN", "N.ICN", "", "kk", 0, 1, 0, 1),
              1);
    const ButtonEntry& e = page.entries()[0];
    EXPECT_EQ(e.title, "New");
    EXPECT_EQ(e.path, std::string(50, 'p'));
    EXPECT_EQ(e.key, "k");
    EXPECT_EQ(position(e), std::make_pair(47, 95));
    ASSERT_EQ(page.setCurrentPosition(300, -2), 1);
    EXPECT_EQ(position(e), std::make_pair(300, -2));
    EXPECT_EQ(e.title, "New");
}

struct DamagedCase {
    const char* name;
    std::string head; // line 2
    int entriesInFile;
    std::string tail; // appended after the entries
    int lastIndex;
};

std::string entryLines(int i) {
    return std::to_string(i) + "\r\n95\r\nT" + std::to_string(i) +
           "\r\n\r\nP\r\nI\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n\r\n";
}

TEST_F(PageFileTest, DamagedFilesGiveOnlyCompleteEntries) {
    const DamagedCase cases[] = {
        {"count above 19", "25", 21, "", 19},
        {"count below -1", "-7", 2, "", 1},
        {"count over 16 bits", "32768", 3, "", 2},
        {"file ends inside entry 2", "3", 2, "5\r\n95\r\nT\r\n", 1},
        {"closing empty line missing", "0", 0,
         "7\r\n95\r\nT\r\n\r\nP\r\nI\r\n\r\n\r\n0\r\n0\r\n0\r\n0", 0},
        {"count line missing", "", 0, "", -1},
        {"count that is no number", "x", 5, "", 4},
        {"count line empty", "", 5, "", 4},
        {"count 0 over five buttons", "0", 5, "", 4},
        {"count 2 over five buttons", "2", 5, "", 4},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = "\r\n" + c.head + (c.head.empty() ? "" : "\r\n");
        for (int i = 0; i < c.entriesInFile; ++i)
            file += entryLines(i);
        put("BAD", file + c.tail);
        PageFile page;
        EXPECT_EQ(page.read(desk_, "D:\\BAD"), 1);
        EXPECT_EQ(page.lastIndex(), c.lastIndex);
    }
}

// Lines ended by CR alone or LF alone are lines all the same: the page is
// read by its entries, and a save writes every one of them back.
TEST_F(PageFileTest, EveryLineEndReadsTheWholePageAndASaveKeepsIt) {
    std::string dos;
    for (int i = 0; i < 5; ++i)
        dos += entryLines(i);
    for (const char* end : {"\r", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR" : "LF");
        std::string other = "\r\n0\r\n" + dos;
        for (std::size_t at; (at = other.find("\r\n")) != std::string::npos;)
            other.replace(at, 2, end);
        put("PF-AA.AAB", other);
        PageFile page;
        ASSERT_EQ(page.read(desk_, "D:\\PF-AA.AAB"), 1);
        ASSERT_EQ(page.lastIndex(), 4);
        EXPECT_EQ(page.entries()[4].title, "T4");
        ASSERT_EQ(page.write(desk_, "D:\\PF-AA.AAB"), 1);
        EXPECT_EQ(bytes("PF-AA.AAB"), "\r\n4\r\n" + dos);
    }
}

// A page the user may write but not read was never read into this one: a
// save would put an empty page in place of its buttons.
// Every control character (0 to 31) in every text field, as a desktop
// entry, a file name or a pasted button may bring them: the page is still
// 2 + 13 lines a button, each field on its own line, the characters blanks.
TEST_F(PageFileTest, ControlCharactersInAFieldNeverMakeALine) {
    std::string controls;
    for (int c = 0; c < 32; ++c)
        controls += static_cast<char>(c);
    PageFile page;
    page.last();
    const std::string text = "a" + controls + "z";
    ASSERT_EQ(page.add(47, 95, text, "/tmp\nrm -rf ~", text, text, text, "\n", 0, 0, 0, 0), 1);
    page.last();
    ASSERT_EQ(page.add(171, 95, "Next", "C:\\", "NEXT", "N.ICN", "", "N", 0, 0, 0, 0), 1);
    ASSERT_EQ(page.write(desk_, "D:\\PF-AA.AAB"), 1);
    const std::string file = bytes("PF-AA.AAB");
    std::size_t lines = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(file[i]);
        if (c == '\n') ++lines;
        if (c == '\r') {
            EXPECT_EQ(file[i + 1], '\n') << "a CR alone at " << i;
        }
        if (c < 32 && c != '\r' && c != '\n') ADD_FAILURE() << "control " << int(c) << " at " << i;
    }
    EXPECT_EQ(lines, 2u + 2 * 13);
    PageFile back;
    ASSERT_EQ(back.read(desk_, "D:\\PF-AA.AAB"), 1);
    ASSERT_EQ(back.lastIndex(), 1);
    EXPECT_EQ(back.entries()[0].title, "a" + std::string(19, ' ')); // its 20 characters
    EXPECT_EQ(back.entries()[0].path.find_first_of(controls), std::string::npos);
    EXPECT_NE(back.entries()[0].path.find("RM -RF ~"), std::string::npos);
    EXPECT_EQ(back.entries()[1].title, "Next");
    EXPECT_EQ(back.entries()[1].program, "NEXT");
}

// Root reads every file, so as root the save is tried by nobody.
TEST_F(PageFileTest, APageThatCannotBeReadIsNeverWrittenOver) {
    put("PF-AA.AAB", "\r\n0\r\n" + entryLines(0));
    std::filesystem::permissions(host("PF-AA.AAB"), std::filesystem::perms::owner_write);
    const auto attempt = [this] {
        PageFile page;
        return page.read(desk_, "D:\\PF-AA.AAB") == 0 && page.lastIndex() == -1 &&
               pageOf(1).write(desk_, "D:\\PF-AA.AAB") == 0;
    };
    if (getuid() != 0) {
        EXPECT_TRUE(attempt());
    } else {
        ASSERT_EQ(chown(root().c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(host("PF-AA.AAB").c_str(), 65534, 65534), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 && attempt() ? 0 : 1);
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "nobody's save went through";
    }
    std::filesystem::permissions(host("PF-AA.AAB"), std::filesystem::perms::owner_all);
    EXPECT_EQ(bytes("PF-AA.AAB"), "\r\n0\r\n" + entryLines(0));
}

TEST_F(PageFileTest, CopyReproducesThePage) {
    ASSERT_TRUE(pageOf(3).write(desk_, "D:\\PF-AA.AAB"));
    ASSERT_EQ(PageFile::copyPageFile(desk_, "D:\\PF-AA.AAB", "D:\\PF-AA.AAC"), 1);
    const std::string copy = bytes("PF-AA.AAC");
    EXPECT_EQ(copy, bytes("PF-AA.AAB"));
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), 2 + 13 * 3);
}

TEST_F(PageFileTest, CopyOfMissingOrEmptySourceWritesNothing) {
    EXPECT_EQ(PageFile::copyPageFile(desk_, "D:\\NONE", "D:\\OUT1"), 0);
    EXPECT_FALSE(exists("OUT1"));
    put("EMPTY", "");
    EXPECT_EQ(PageFile::copyPageFile(desk_, "D:\\EMPTY", "D:\\OUT2"), 0);
    EXPECT_FALSE(exists("OUT2"));
}

TEST_F(PageFileTest, NewPageNamesFollowTheRootPage) {
    put("PF-AA.AAA", "\r\n-1\r\n");
    std::string name;
    ASSERT_EQ(PageFile::newPageName(Desk{"D:\\"}, name), 1);
    EXPECT_EQ(name, "D:\\PF-AA.AAB");
    ASSERT_EQ(PageFile::createEmpty(desk_, name), 1);
    EXPECT_EQ(bytes("PF-AA.AAB"), "");
    put("PF-AA.AAC", "");
    put("PF-AA.AAZ", "");
    ASSERT_EQ(PageFile::newPageName(Desk{"D:\\"}, name), 1);
    EXPECT_EQ(name, "D:\\PF-AA.AAD");
}

// A page button's path holds the whole name; one that would be cut is refused.
TEST_F(PageFileTest, NewPageNameThatWouldNotFitAPathIsRefused) {
    const std::string dir = "D:\\" + std::string(40, 'L') + "\\"; // 44 + 9 characters
    makeDir(std::string(40, 'L'));
    std::string name = "unchanged";
    EXPECT_EQ(PageFile::newPageName(Desk{dir}, name), 0);
    EXPECT_EQ(name, "unchanged");
    const std::string fits = "D:\\" + std::string(37, 'S') + "\\"; // 41 + 9 = 50
    makeDir(std::string(37, 'S'));
    EXPECT_EQ(PageFile::newPageName(Desk{fits}, name), 1);
    EXPECT_EQ(name, fits + "PF-AA.AAA");
}

} // namespace

namespace {

// A desk copied to D:\COPY: its buttons still name the pages by the
// original's place, which is gone, moved elsewhere, or still there.
TEST_F(PageFileTest, AMovedOrCopiedDeskFindsItsOwnPages) {
    makeDir("COPY");
    makeDir("ORIG");
    makeDir("OTHER");
    desk_.dir = "D:\\COPY\\";
    PageFile mine = pageOf(2);
    ASSERT_EQ(mine.write(desk_, "D:\\COPY\\PF-AA.AAB"), 1);
    const std::string host = (root() / "GONE" / "PF-AA.AAB").string();
    const struct {
        std::string stored;
        std::string located;
    } cases[] = {
        {"D:\\COPY\\PF-AA.AAB", "D:\\COPY\\PF-AA.AAB"},
        {"D:\\DESK\\PF-AA.AAB", "D:\\COPY\\PF-AA.AAB"}, // the old place is gone
        {"E:\\PF-AA.AAB", "D:\\COPY\\PF-AA.AAB"},       // the old drive is not there
        {host, "D:\\COPY\\PF-AA.AAB"},                  // a desk made with host paths
        {"D:\\ORIG\\PF-AA.AAC", "D:\\COPY\\PF-AA.AAC"}, // a page not made yet
        {"D:\\ORIG\\NOTES.TXT", "D:\\ORIG\\NOTES.TXT"}, // no page file: as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageFile::locate(desk_, c.stored), c.located) << c.stored;
        PageFile page;
        if (c.located.ends_with("AAB")) {
            ASSERT_EQ(page.read(desk_, c.stored), 1) << c.stored;
            EXPECT_EQ(page.lastIndex(), 1);
        }
    }
    // A page a button deliberately names elsewhere, and which is there, stays.
    put("OTHER/PF-AA.AAB", "\r\n-1\r\n");
    EXPECT_EQ(PageFile::locate(desk_, "D:\\OTHER\\PF-AA.AAB"), "D:\\OTHER\\PF-AA.AAB");

    // Writing through an old name changes the copy only.
    ASSERT_EQ(pageOf(3).write(desk_, "D:\\DESK\\PF-AA.AAB"), 1);
    EXPECT_FALSE(exists("DESK"));
    PageFile again;
    ASSERT_EQ(again.read(desk_, "D:\\COPY\\PF-AA.AAB"), 1);
    EXPECT_EQ(again.lastIndex(), 2);
}

// A page an earlier version wrote: host paths with DOS names after a
// backslash, host paths as typed, page names by a lost drive. It reads in
// the form this version writes, and the first save writes that form. The
// desk is a copy (D:\COPY) of one still there (D:\ORIG): its page button
// opens the copy's own page, not the original's.
TEST_F(PageFileTest, PagesOfEarlierVersionsReadAndSaveInTheNewForm) {
    makeDir("COPY/ICONS");
    makeDir("ORIG");
    makeDir("Long Folder");
    desk_.dir = "D:\\COPY\\";
    ASSERT_EQ(pageOf(1).write(desk_, "D:\\COPY\\PF-AA.AAB"), 1);
    put("ORIG/PF-AA.AAB", "\r\n-1\r\n");
    const std::string orig = host("ORIG").string(), copy = host("COPY").string();
    struct Old {
        std::string title, path, program, icon;
        int isPage = 0;
    };
    const struct {
        Old old;
        std::string path, program, icon;
    } cases[] = {
        {{"Page", orig + "\\PF-AA.AAB", "", orig + "\\ICONS\\TOP.ICN", 1},
         "D:\\COPY\\PF-AA.AAB",
         "",
         "D:\\ORIG\\ICONS\\TOP.ICN"},
        {{"Lost", "D:\\DESK\\PF-AA.AAB", "", "", 1}, "D:\\COPY\\PF-AA.AAB", "", ""},
        {{"Tool", copy + "\\", copy + "\\MYTOOL.BAT -v", copy + "\\ICONS\\X.ICN"},
         "D:\\COPY\\",
         "D:\\COPY\\MYTOOL.BAT -v",
         "D:\\COPY\\ICONS\\X.ICN"},
        {{"Typed", host("Long Folder").string(), "RUN.BAT", ""}, "D:\\LONGFO~1\\", "RUN.BAT", ""},
        // DOS names stay as they are.
        {{"Dos", "C:\\GAMES\\", "GO.EXE", "\\ICONS\\G.ICN"},
         "C:\\GAMES\\",
         "GO.EXE",
         "\\ICONS\\G.ICN"},
    };
    PageFile old;
    EXPECT_FALSE(old.read(desk_, "D:\\NONE"));
    for (const auto& c : cases) {
        old.last();
        const Old& e = c.old;
        EXPECT_TRUE(old.add(0, 0, e.title, e.path, e.program, e.icon, "", "", e.isPage, 0, 0, 0));
    }
    ASSERT_EQ(old.write(desk_, "D:\\COPY\\PF-AA.AAA"), 1);
    PageFile page;
    ASSERT_EQ(page.read(desk_, "D:\\COPY\\PF-AA.AAA"), 1);
    ASSERT_EQ(page.lastIndex(), 4);
    for (int i = 0; i <= 4; ++i) {
        const ButtonEntry& e = page.entries()[i];
        EXPECT_EQ(std::tie(e.path, e.program, e.icon),
                  std::tie(cases[i].path, cases[i].program, cases[i].icon))
            << e.title;
    }
    ASSERT_EQ(page.write(desk_, "D:\\COPY\\PF-AA.AAA"), 1);
    EXPECT_EQ(bytes("COPY/PF-AA.AAA").find(root().string()), std::string::npos);
}

// A hand-edited page: a count line out of range, a title and a command
// longer than their fields. Reading keeps them whole, saving writes them
// back as they stood (only the count line is made right), and a copy keeps
// every line.
TEST_F(PageFileTest, OverlongTextsAndCountsOutOfRangeAreKeptAsWritten) {
    const std::string program = "echo 1234567890123456789012345678901234 > RAN.TXT"
                                " && touch RAN.TXT"; // 66 characters
    const std::string title = "A title of twenty-six ch.";
    auto entry = [&](int x, const std::string& t, const std::string& p) {
        return std::to_string(x) + "\r\n95\r\n" + t + "\r\nC:\\\r\n" + p +
               "\r\nI.ICN\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n\r\n";
    };
    const std::string entries = entry(47, title, program) + entry(171, "Short", "P");
    put("PF-AA.AAB", "\r\n32768\r\n" + entries);
    PageFile page;
    ASSERT_EQ(page.read(desk_, "D:\\PF-AA.AAB"), 1);
    ASSERT_EQ(page.lastIndex(), 1);
    EXPECT_EQ(page.entries()[0].program, program);
    EXPECT_EQ(page.entries()[0].title, title);
    EXPECT_EQ(page.entries()[0].overlongCommandField(), "Program");
    EXPECT_EQ(page.entries()[1].overlongCommandField(), "");

    ASSERT_EQ(PageFile::copyPageFile(desk_, "D:\\PF-AA.AAB", "D:\\PF-AA.AAC"), 1);
    EXPECT_EQ(bytes("PF-AA.AAC"), bytes("PF-AA.AAB"));
    page.first();
    page.next();
    ASSERT_TRUE(page.setCurrentPosition(300, 300)); // the user moves the other button
    ASSERT_EQ(page.write(desk_, "D:\\PF-AA.AAB"), 1);
    EXPECT_EQ(bytes("PF-AA.AAB"), "\r\n1\r\n" + entry(47, title, program) +
                                      "300\r\n300\r\nShort\r\nC:\\\r\nP\r\nI.ICN\r\n\r\n\r\n"
                                      "0\r\n0\r\n0\r\n0\r\n\r\n");
}

} // namespace
