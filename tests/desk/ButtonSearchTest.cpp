#include "desk/ButtonSearch.h"

#include <gtest/gtest.h>

#include "core/TempDrive.h"
#include "deskfile/PageFile.h"

namespace {

struct B {
    std::string title;
    std::string path = "";
    std::string program = "RUN.EXE";
    int isPage = 0;
    std::string password = "";
};

class ButtonSearchTest : public TempDrive {
  protected:
    static void page(const std::string& name, const std::vector<B>& buttons) {
        PageFile p;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const B& b = buttons[i];
            p.last();
            p.add(PageFile::gridX(static_cast<int>(i)), PageFile::gridY(static_cast<int>(i)),
                  b.title, b.path, b.isPage ? "" : b.program, "I.ICN", b.password, "", b.isPage, 0,
                  0, 0);
        }
        ASSERT_EQ(p.write(deskState().desk, name), 1);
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
    ButtonSearch searchOf(const std::string& log = "") {
        if (!log.empty()) put("USAGE.LOG", log);
        ButtonSearch search;
        search.load("D:\\PF-AA.AAA", "Main", "D:\\USAGE.LOG");
        return search;
    }
    static std::string logLine(const std::string& title) {
        std::string line = title;
        line.resize(25, ' ');
        return line + "Tue Mar 05 14:07:09 1996    Elapsed Time:  0:00:05\r\n";
    }
};

// Pages read depth first, each page button followed by its page; the chain
// names the pages above a button, and every button keeps where it lies.
TEST_F(ButtonSearchTest, IndexWalksEveryPageInReadingOrder) {
    page("D:\\PF-AA.AAA", {B{"Shell"}, sub("Applications", "D:\\PF-AA.AAB"), B{"Top"}});
    page("D:\\PF-AA.AAB", {sub("Office", "D:\\PF-AA.AAC"), B{"Paint"}});
    page("D:\\PF-AA.AAC", {B{"Writer"}, B{"Sheets"}});
    DeskIndex index;
    index.read("D:\\PF-AA.AAA", "Main");
    std::vector<std::string> order, chains;
    for (const IndexedButton& b : index.buttons()) {
        order.push_back(b.entry.title);
        chains.push_back(b.chainText);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Shell", "Applications", "Office", "Writer",
                                               "Sheets", "Paint", "Top"}));
    EXPECT_EQ(chains[3], "Applications > Office");
    EXPECT_EQ(chains[0], "Main");
    const IndexedButton& sheets = index.buttons()[4];
    ASSERT_EQ(sheets.chain.size(), 2u);
    EXPECT_EQ(sheets.chain[0].entryIndex, 1);
    EXPECT_EQ(sheets.chain[1].entryIndex, 0);
    EXPECT_EQ(sheets.chain[1].pageFile, "D:\\PF-AA.AAC");
    EXPECT_EQ(sheets.entryIndex, 1);
    EXPECT_EQ(sheets.pageFile(index.topPage()), "D:\\PF-AA.AAC");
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
    index.read("D:\\PF-AA.AAA", "Main");
    std::vector<std::string> order;
    for (const IndexedButton& b : index.buttons())
        order.push_back(b.entry.title);
    EXPECT_EQ(order, (std::vector<std::string>{"Loop", "One", "L2", "L3", "L4", "Deepest", "Again",
                                               "Gone"}));
    EXPECT_EQ(index.buttons()[5].chain.size(), 4u); // on level 4
    EXPECT_EQ(index.pagesRead(), 5u);
}

TEST_F(ButtonSearchTest, UsageCountsRunsAndTheLatestLinePerTitle) {
    put("USAGE.LOG", logLine("Editor") + logLine("Calc") + logLine("Editor") +
                         logLine(std::string(20, 'T')) + "\r\n");
    UsageCounts usage;
    usage.read("D:\\USAGE.LOG");
    EXPECT_EQ(usage.of("Editor").runs, 2);
    EXPECT_EQ(usage.of("Editor").lastLine, 3);
    EXPECT_EQ(usage.of("Calc").runs, 1);
    EXPECT_EQ(usage.of(std::string(20, 'T')).runs, 1);
    EXPECT_EQ(usage.of("editor").runs, 0); // the log keeps the title as it was
    EXPECT_EQ(usage.titles(), 3u);
    // A log of many blocks: lines cut by the block ends count once each.
    std::string longLog;
    for (int i = 0; i < 3000; ++i)
        longLog += logLine(i % 3 == 2 ? "Calc" : "Editor");
    put("USAGE.LOG", longLog);
    usage.read("D:\\USAGE.LOG");
    EXPECT_EQ(usage.of("Editor").runs, 2000);
    EXPECT_EQ(usage.of("Calc").runs, 1000);
    EXPECT_EQ(usage.of("Calc").lastLine, 3000);
    EXPECT_EQ(usage.titles(), 2u);
    UsageCounts none;
    none.read("D:\\NO.LOG");
    EXPECT_EQ(none.titles(), 0u);
}

TEST_F(ButtonSearchTest, MatchClassesInOrder) {
    IndexedButton b;
    b.lowerTitle = "open office writer";
    b.lowerProgram = "soffice.exe --writer";
    const std::pair<const char*, ButtonSearch::Match> cases[] = {
        {"open", ButtonSearch::TitleStart},    {"off", ButtonSearch::WordStart},
        {"writ", ButtonSearch::WordStart},     {"ffice", ButtonSearch::InTitle},
        {"soff", ButtonSearch::InCommand},     {".exe", ButtonSearch::InCommand},
        {"oow", ButtonSearch::LettersInOrder}, {"o o w", ButtonSearch::LettersInOrder},
        {"woo", ButtonSearch::NoMatch},        {"zip", ButtonSearch::NoMatch},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ButtonSearch::match(b, text), expected) << text;
}

// Case does not matter; the class of the match ranks first, then the runs,
// then the latest run, then the page order.
TEST_F(ButtonSearchTest, RankingByMatchThenUsageThenPageOrder) {
    page("D:\\PF-AA.AAA", {B{"Mailer"}, B{"Email"}, B{"Maps"}, sub("Tools", "D:\\PF-AA.AAB"),
                           B{"Golf", "", "MARIO.EXE"}, B{"Mahjong"}});
    page("D:\\PF-AA.AAB", {B{"Make"}, B{"Mail"}});
    ButtonSearch search =
        searchOf(logLine("Mail") + logLine("Make") + logLine("Mail") + logLine("Maps") +
                 logLine("Make") + logLine("Make") + logLine("Mail"));
    // Mail and Make 3 runs each, Mail run last; Maps once; Mailer and Mahjong never.
    EXPECT_EQ(
        titles(search.find("MA", 12)),
        (std::vector<std::string>{"Mail", "Make", "Maps", "Mailer", "Mahjong", "Email", "Golf"}));
    EXPECT_EQ(search.matched(), 7u);
    EXPECT_EQ(titles(search.find("mail", 2)), (std::vector<std::string>{"Mail", "Mailer"}));
    EXPECT_EQ(titles(search.find("mhj", 12)), (std::vector<std::string>{"Mahjong"}));
    EXPECT_TRUE(search.find("xyz", 12).empty());
    EXPECT_EQ(search.matched(), 0u);
}

TEST_F(ButtonSearchTest, EmptyTextListsTheMostUsedThenThePageOrder) {
    std::vector<B> buttons;
    for (int i = 0; i < 15; ++i)
        buttons.push_back(B{"P" + std::to_string(i)});
    page("D:\\PF-AA.AAA", buttons);
    ButtonSearch search = searchOf(logLine("P9") + logLine("P14") + logLine("P9"));
    const auto found = titles(search.find("  ", 12));
    ASSERT_EQ(found.size(), 12u);
    EXPECT_EQ(found[0], "P9");
    EXPECT_EQ(found[1], "P14");
    EXPECT_EQ(found[2], "P0");
    EXPECT_EQ(found[11], "P10"); // P9 already taken
    EXPECT_EQ(search.matched(), 15u);
}

} // namespace
