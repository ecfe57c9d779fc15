#include "desk/ButtonSearch.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/DeskFilesFixture.h"
#include "core/UsageIndex.h"
#include "deskfile/PageFile.h"

namespace {

// The defaults let a plain button be given by its title alone. For a button that opens a page,
// isPage is 1, path holds the page file and program stays empty.
struct B {
    std::string title;
    std::string path = "";
    std::string program = "RUN.EXE";
    int isPage = 0;
    std::string password = "";
};

class ButtonSearchTest : public DeskFilesFixture {
  protected:
    static void page(const std::string& name, const std::vector<B>& buttons) {
        PageFile p;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const B& b = buttons[i];
            p.last();
            ASSERT_TRUE(p.add(
                PageFile::gridX(static_cast<int>(i)), PageFile::gridY(static_cast<int>(i)), b.title,
                b.path, b.isPage ? "" : b.program, "I.ICN", b.password, "", b.isPage, 0, 0, 0));
        }
        ASSERT_EQ(p.write(testDeskState().desk, name), 1);
    }
    static B sub(const std::string& title, const std::string& file, const std::string& pw = "") {
        return B{title, file, "", 1, pw};
    }
    static std::vector<std::string> titles(const std::vector<const IndexedButton*>& found) {
        std::vector<std::string> out;
        for (const IndexedButton* b : found)
            out.push_back(b->entry.title);
        return out;
    }
    // The search as Find loads it: the desk of D:, its usage index, its
    // import list.
    ButtonSearch searchOf(const std::string& log = "") {
        if (!log.empty()) put("USAGE.LOG", log);
        ButtonSearch search;
        search.load(testDeskState().desk, "D:\\PF-AA.AAA", "Main");
        return search;
    }
    static std::string logLine(const std::string& title) {
        std::string line = title;
        line.resize(25, ' ');
        return line + "Tue Mar 05 14:07:09 1996    Elapsed Time:  0:00:05\r\n";
    }
    static std::string logLines(const std::string& title, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += logLine(title);
        return out;
    }
};

// Pages read depth first, each page button followed by its page; the chain
// names the pages above a button, and every button keeps where it lies.
TEST_F(ButtonSearchTest, IndexWalksEveryPageInReadingOrder) {
    page("D:\\PF-AA.AAA", {B{"Shell"}, sub("Applications", "D:\\PF-AA.AAB"), B{"Top"}});
    page("D:\\PF-AA.AAB", {sub("Office", "D:\\PF-AA.AAC"), B{"Paint"}});
    page("D:\\PF-AA.AAC", {B{"Writer"}, B{"Sheets"}});
    DeskIndex index;
    index.read(testDeskState().desk, "D:\\PF-AA.AAA", "Main");
    std::vector<std::string> order, chains;
    for (const IndexedButton& b : index.buttons()) {
        order.push_back(b.entry.title);
        chains.push_back(index.chainText(b));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Shell", "Applications", "Office", "Writer",
                                               "Sheets", "Paint", "Top"}));
    EXPECT_EQ(chains[3], "Applications > Office");
    EXPECT_EQ(chains[5], "Applications");
    EXPECT_EQ(chains[0], "Main");
    const IndexedButton& sheets = index.buttons()[4];
    const std::vector<PageStep> chain = index.chainOf(sheets);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0].entryIndex, 1);
    EXPECT_EQ(chain[1].entryIndex, 0);
    EXPECT_EQ(chain[1].pageFile, "D:\\PF-AA.AAC");
    EXPECT_EQ(sheets.entryIndex, 1);
    EXPECT_EQ(index.pageFile(sheets), "D:\\PF-AA.AAC");
    EXPECT_TRUE(index.chainOf(index.buttons()[0]).empty());
}

// A page naming a page above it, two buttons naming one page, a page that
// is missing, and pages deeper than the desk can open: each read at most
// once, nothing past level 4.
TEST_F(ButtonSearchTest, IndexStopsAtLoopsMissingPagesAndTheDeepestLevel) {
    page("D:\\PF-AA.AAA", {sub("Loop", "D:\\PF-AA.AAA"), sub("One", "D:\\PF-AA.AAB"),
                           sub("Again", "d:\\pf-aa.aab"), sub("Gone", "D:\\PF-ZZ.ZZZ")});
    page("D:\\PF-AA.AAB", {sub("L2", "D:\\PF-AA.AAC")});
    page("D:\\PF-AA.AAC", {sub("L3", "D:\\PF-AA.AAD")});
    page("D:\\PF-AA.AAD", {sub("L4", "D:\\PF-AA.AAE")});
    page("D:\\PF-AA.AAE", {sub("Deepest", "D:\\PF-AA.AAF")});
    page("D:\\PF-AA.AAF", {B{"Unreachable"}});
    DeskIndex index;
    index.read(testDeskState().desk, "D:\\PF-AA.AAA", "Main");
    std::vector<std::string> order;
    for (const IndexedButton& b : index.buttons())
        order.push_back(b.entry.title);
    EXPECT_EQ(order, (std::vector<std::string>{"Loop", "One", "L2", "L3", "L4", "Deepest", "Again",
                                               "Gone"}));
    EXPECT_EQ(index.chainOf(index.buttons()[5]).size(), 4u); // on level 4
    EXPECT_EQ(index.pagesRead(), 5u);
}

// More buttons than the old bound of 20,000 (the pages written as plain
// text, as fast as the test can): every one is found, the last one of the
// last page too.
TEST_F(ButtonSearchTest, IndexHasNoBoundOnTheButtonsOfADesk) {
    // Page buttons and programs per page on levels 0 to 3.
    const std::pair<int, int> shape[] = {{20, 0}, {8, 12}, {7, 13}, {0, 18}};
    int pagesMade = 0, programs = 0;
    auto name = [](int n) {
        std::string file = "D:\\PF-AA.AAA";
        for (int i = 0, rest = n; i < 5; ++i, rest /= 26)
            file[file.size() - 1 - static_cast<std::size_t>(i + (i >= 3))] =
                static_cast<char>('A' + rest % 26);
        return file;
    };
    std::function<std::string(int)> make = [&](int level) {
        const std::string file = name(pagesMade++);
        const auto [pages, progs] = shape[level];
        std::string text = "\r\n" + std::to_string(pages + progs - 1) + "\r\n";
        for (int i = 0; i < pages + progs; ++i) {
            const bool isPage = i < pages;
            const std::string title = isPage ? "Group" : "P" + std::to_string(++programs);
            const std::string path = isPage ? make(level + 1) : "D:\\";
            text += "47\r\n95\r\n" + title + "\r\n" + path + "\r\n" + (isPage ? "" : "RUN") +
                    "\r\nI.ICN\r\n\r\n\r\n" + (isPage ? "1" : "0") + "\r\n0\r\n0\r\n0\r\n\r\n";
        }
        put(file.substr(3), text);
        return file;
    };
    ASSERT_EQ(make(0), "D:\\PF-AA.AAA");
    ButtonSearch search = searchOf();
    EXPECT_EQ(programs, 20 * 12 + 160 * 13 + 1120 * 18);
    EXPECT_EQ(search.index().buttons().size(), 20u + 400u + 3200u + 20160u);
    EXPECT_EQ(search.index().pagesRead(), static_cast<std::size_t>(pagesMade));
    const std::string last = "P" + std::to_string(programs);
    EXPECT_EQ(titles(search.find(last, 12)), (std::vector<std::string>{last}));
    EXPECT_EQ(search.index().chainOf(*search.find(last, 1)[0]).size(), 1u);
    EXPECT_EQ(search.index().chainOf(*search.find("p1", 1)[0]).size(), 3u); // made first
}

TEST_F(ButtonSearchTest, MatchClassesInOrder) {
    IndexedButton b;
    b.searchTitle = "open office writer";
    b.searchProgram = "soffice.exe --writer";
    ButtonSearch::Words words{{"Word Processor"}, {"word processor"}};
    const std::pair<const char*, ButtonSearch::Match> cases[] = {
        {"open", ButtonSearch::TitleStart},       {"office", ButtonSearch::TitleStart},
        {"writer", ButtonSearch::TitleStart},     {"off", ButtonSearch::WordStart},
        {"writ", ButtonSearch::WordStart},        {"ffice", ButtonSearch::InTitle},
        {"soff", ButtonSearch::InOtherText},      {".exe", ButtonSearch::InOtherText},
        {"process", ButtonSearch::InOtherText},   {"oow", ButtonSearch::LettersInOrder},
        {"o o w", ButtonSearch::WordStart},  {"woo", ButtonSearch::NoMatch},
        {"zip", ButtonSearch::NoMatch},           {"writer open", ButtonSearch::TitleStart},
        {"wri off", ButtonSearch::WordStart},     {"writer ffice", ButtonSearch::InTitle},
        {"writer zip", ButtonSearch::NoMatch},       {"wrt opn", ButtonSearch::LettersInOrder},    {"processor writer", ButtonSearch::InOtherText},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ButtonSearch::match(b, words, text), expected) << text;
}

// The rows of what users of other languages and habits type.
TEST_F(ButtonSearchTest, AccentsCaseAndWordOrderDoNotMatter) {
    // In the desk's character set: ü 0x81, Ü 0x9A, Ä 0x8E, ß 0xE1, é 0x82.
    page("D:\\PF-AA.AAA", {B{"CV M\x81ller"},
                           B{"\x9A"
                             "bersetzung"},
                           B{"\x8E"
                             "rzte Liste"},
                           B{"Stra\xE1"
                             "e"},
                           B{"Strasse"}, B{"LibreOffice Writer"}, B{"Caf\x82"}});
    ButtonSearch search = searchOf();
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"muller", {"CV M\x81ller"}},
        {"M\x9ALLER", {"CV M\x81ller"}},
        {"ubersetzung",
         {"\x9A"
          "bersetzung"}},
        {"\x81"
         "bers",
         {"\x9A"
          "bersetzung"}},
        {"arzte",
         {"\x8E"
          "rzte Liste"}},
        {"ARZTE",
         {"\x8E"
          "rzte Liste"}},
        {"\x84"
         "rzte",
         {"\x8E"
          "rzte Liste"}},
        {"stra\xE1"
         "e",
         {"Stra\xE1"
          "e",
          "Strasse"}},
        {"strasse",
         {"Stra\xE1"
          "e",
          "Strasse"}},
        {"writer office", {"LibreOffice Writer"}},
        {"office libre", {"LibreOffice Writer"}},
        {"writer calc", {}},
        {"liste arzte",
         {"\x8E"
          "rzte Liste"}},
        {"cafe", {"Caf\x82"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(titles(search.find(text, 12)), expected) << text;
}

// A whole word ranks with a title that starts with the text, and then the
// use decides; the old order (a start always first) put Calculator first.
TEST_F(ButtonSearchTest, AWholeWordRanksWithATitleStartAndUseDecides) {
    page("D:\\PF-AA.AAA", {B{"Calculator"}, B{"LibreOffice Calc"}, B{"Calcium Quiz"}});
    std::string log;
    for (int i = 0; i < 30; ++i)
        log += logLine("LibreOffice Calc") + (i % 15 == 0 ? logLine("Calculator") : "");
    ButtonSearch search = searchOf(log);
    EXPECT_EQ(titles(search.find("calc", 12)),
              (std::vector<std::string>{"LibreOffice Calc", "Calculator", "Calcium Quiz"}));
}

// Ranking within a class: frequency and recency in one score, then the
// latest run, then the page order. Recent runs outweigh old ones: a
// button run 10 times long ago falls behind one run 3 times just now.
TEST_F(ButtonSearchTest, OneScoreOfFrequencyAndRecency) {
    page("D:\\PF-AA.AAA",
         {B{"Mail Old"}, B{"Mail New"}, B{"Mail Never"}, B{"Mail Twice"}, B{"Other"}});
    const std::string log = logLines("Mail Old", 10) + logLines("Other", 1500) +
                            logLines("Mail Twice", 2) + logLines("Mail New", 3);
    ButtonSearch search = searchOf(log);
    EXPECT_EQ(titles(search.find("mail", 12)),
              (std::vector<std::string>{"Mail New", "Mail Twice", "Mail Old", "Mail Never"}));
    EXPECT_EQ(search.matched(), 4u);
    const double recent = search.usage().scoreNow(search.usageOf(*search.find("mail new", 1)[0]));
    EXPECT_NEAR(recent, 1.0 + std::exp2(-1 / 200.0) + std::exp2(-2 / 200.0), 1e-9);
}

// Three buttons of one title on three pages: the one started is counted
// for itself, not for the title the three share.
TEST_F(ButtonSearchTest, UseIsCountedForTheButtonNotItsTitle) {
    page("D:\\PF-AA.AAA", {sub("Doom", "D:\\PF-AA.AAB"), sub("Duke", "D:\\PF-AA.AAC"),
                           sub("Quake", "D:\\PF-AA.AAD")});
    for (const char* file : {"D:\\PF-AA.AAB", "D:\\PF-AA.AAC", "D:\\PF-AA.AAD"})
        page(file, {B{"Play"}, B{"Setup"}});
    // Quake's Setup started from the desk; its line then reaches the log.
    ASSERT_TRUE(
        UsageIndex::recordLaunch("D:\\", UsageCounts::pageKey("D:\\PF-AA.AAD"), 1, "Setup"));
    ButtonSearch search = searchOf(logLine("Setup"));
    std::vector<std::string> chains;
    for (const IndexedButton* b : search.find("setup", 12))
        chains.push_back(search.index().chainText(*b));
    EXPECT_EQ(chains, (std::vector<std::string>{"Quake", "Doom", "Duke"}));
    EXPECT_EQ(search.usageOf(*search.find("setup", 1)[0]).runs, 1); // counted once
    // A line of the log from before the desk kept its record counts for
    // every Setup; Quake's own run still puts it first.
    put("USAGE.LOG", logLine("Setup") + logLine("Setup") + logLine("Setup"));
    put("USAGE.IDX", "");
    ButtonSearch old = searchOf();
    EXPECT_EQ(old.usageOf(*old.find("setup", 1)[0]).runs, 3);
}

// The words the import kept for its buttons are searched, and the word
// that matched is told.
TEST_F(ButtonSearchTest, ImportedGenericNamesAndKeywordsAreSearched) {
    page("D:\\PF-AA.AAA",
         {B{"Mail Reader"}, B{"Thunderbird", "", "thunderbird"}, B{"Editor", "", "gedit"}});
    put("IMPORT.LST", "# list\n"
                      "I\tapp:thunderbird.desktop\tD:\\\\PF-AA.AAA\tThunderbird\t\tthunderbird\t"
                      "I.ICN\t\t\t0,0,0,0\tTHUNDERB\tMail Client;Email;Mail;News\n"
                      "I\tapp:other.desktop\td:\\\\pf-aa.aaa\tEditor\t\tother-command\tI.ICN\t\t\t"
                      "0,0,0,0\tEDITOR\tText\n");
    ButtonSearch search = searchOf();
    const auto found = search.find("mail", 12);
    EXPECT_EQ(titles(found), (std::vector<std::string>{"Mail Reader", "Thunderbird"}));
    EXPECT_EQ(search.matchedWord(*found[0]), "");
    EXPECT_EQ(search.matchedWord(*found[1]), "Mail Client");
    EXPECT_EQ(titles(search.find("news", 12)), (std::vector<std::string>{"Thunderbird"}));
    // Not the import's button any more (its command changed): no words.
    EXPECT_TRUE(search.find("text", 12).empty());
}

TEST_F(ButtonSearchTest, EmptyTextListsTheMostUsedThenThePageOrder) {
    std::vector<B> buttons;
    for (int i = 0; i < 15; ++i)
        buttons.push_back(B{"P" + std::to_string(i)});
    page("D:\\PF-AA.AAA", buttons);
    ButtonSearch search = searchOf(logLine("P9") + logLine("P14") + logLine("P9"));
    // A text of blanks counts as empty and matches every button.
    const auto found = titles(search.find("  ", 12));
    ASSERT_EQ(found.size(), 12u);
    EXPECT_EQ(found[0], "P9");
    EXPECT_EQ(found[1], "P14");
    EXPECT_EQ(found[2], "P0");
    // P9 and P14 come first, then P0 to P8 fill places 2 to 10, which leaves place 11 for P10.
    EXPECT_EQ(found[11], "P10"); // P9 already taken
    // All fifteen matched, although the list stops at twelve.
    EXPECT_EQ(search.matched(), 15u);
}

} // namespace
