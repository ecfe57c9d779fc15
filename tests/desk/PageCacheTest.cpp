#include "desk/PageCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/DeskFiles.h"
#include "support/DeskFilesFixture.h"
#include "desk/DeskIndex.h"
#include "deskfile/PageFile.h"

namespace {

namespace fs = std::filesystem;

// A later moment than any file of the test was changed: every page counts
// as settled, as pages unchanged for a while do.
std::int64_t future() {
    return Dos::clockNow() + std::int64_t(3600) * 1'000'000'000;
}

class PageCacheTest : public DeskFilesFixture {
  protected:
    // The top page with a page button to PF-AA.AAB, which holds `title`.
    void makeDesk(const std::string& title) {
        PageFile top;
        top.last();
        ASSERT_TRUE(top.add(47, 95, "Games", "PF-AA.AAB", "", "I.ICN", "", "", 1, 0, 0, 0));
        top.last();
        ASSERT_TRUE(top.add(171, 95, "Editor", "D:\\", "EDIT.EXE", "I.ICN", "", "E", 0, 1, 0, 1));
        ASSERT_TRUE(top.write(desk_, "PF-AA.AAA"));
        writeSubpage(title);
    }
    void writeSubpage(const std::string& title) {
        PageFile sub;
        sub.last();
        ASSERT_TRUE(sub.add(47, 95, title, "D:\\GAMES\\", "RUN.BAT -x", "G.ICN", "", "", 0, 0, 1, 0));
        ASSERT_TRUE(sub.write(desk_, "PF-AA.AAB"));
    }
    // The desk read through a cache of its own file, which is then saved.
    std::vector<std::string> readTitles(std::int64_t settledBefore, std::size_t* kept = nullptr) {
        PageCache cache(desk_, "", settledBefore);
        DeskIndex index;
        index.read(desk_, "PF-AA.AAA", "Main", &cache);
        EXPECT_TRUE(cache.save());
        if (kept) *kept = cache.kept();
        std::vector<std::string> titles;
        for (const IndexedButton& b : index.buttons())
            titles.push_back(b.entry.title);
        return titles;
    }
    const std::vector<std::string> before{"Games", "Quake", "Editor"};
    const std::vector<std::string> after{"Games", "Doom!", "Editor"};
};

// Pages unchanged since they were read come from the cache, with every
// field as the page file holds it.
TEST_F(PageCacheTest, UnchangedPagesComeFromTheCacheAsTheyWereRead) {
    makeDesk("Quake");
    std::size_t kept = 9;
    EXPECT_EQ(readTitles(future(), &kept), before);
    EXPECT_EQ(kept, 0u);
    EXPECT_EQ(readTitles(future(), &kept), before);
    EXPECT_EQ(kept, 2u);

    PageCache cache(desk_, "", future());
    std::vector<ButtonEntry> cached;
    ASSERT_TRUE(cache.read("PF-AA.AAA", cached));
    PageFile file;
    ASSERT_TRUE(file.readAsStored(desk_, "PF-AA.AAA"));
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached[0], file.entries()[0]);
    EXPECT_EQ(cached[1], file.entries()[1]);
    EXPECT_EQ(cache.kept(), 1u);
}

// Another desk changes a page: whatever its stamp keeps of the old one (the
// same size, the same modification time put back, a copy renamed over it),
// the page is read again.
TEST_F(PageCacheTest, AChangedPageIsReadAgainThoughSizeAndTimeStayTheSame) {
    const std::vector<std::string> ways = {"written in place", "replaced by a renamed copy"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        makeDesk("Quake");
        ASSERT_EQ(readTitles(future()), before);
        const fs::path page = host("PF-AA.AAB");
        const auto size = fs::file_size(page);
        const auto time = fs::last_write_time(page);
        std::string text = bytes("PF-AA.AAB");
        text.replace(text.find("Quake"), 5, "Doom!");
        if (way == ways[0]) {
            put("PF-AA.AAB", text);
        } else {
            put("COPY.TMP", text);
            fs::last_write_time(host("COPY.TMP"), time);
            fs::rename(host("COPY.TMP"), page);
        }
        fs::last_write_time(page, time);
        ASSERT_EQ(fs::file_size(page), size);
        std::size_t kept = 0;
        EXPECT_EQ(readTitles(future(), &kept), after);
        EXPECT_EQ(kept, 1u); // the top page, unchanged
        EXPECT_EQ(readTitles(future()), after);
    }
}

// A page changed a moment before it was read could be changed again within
// the same tick of the file system's clock without a new stamp: it is never
// taken from the cache, however often it is read.
TEST_F(PageCacheTest, APageChangedAMomentBeforeItWasReadIsReadAgainEveryTime) {
    makeDesk("Quake");
    std::size_t kept = 9;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(readTitles(PageCache::settledNow(), &kept), before);
        EXPECT_EQ(kept, 0u);
    }
    // Read a while after their last change, the same pages are kept.
    EXPECT_EQ(readTitles(future()), before);
    EXPECT_EQ(readTitles(future(), &kept), before);
    EXPECT_EQ(kept, 2u);
}

// The cache is only a cache: damaged, cut short, made for another desk or
// naming a page that is gone, it costs a reading of the pages and nothing
// else.
TEST_F(PageCacheTest, ADamagedOrForeignCacheIsReadPastAndMadeAgain) {
    makeDesk("Quake");
    ASSERT_EQ(readTitles(future()), before);
    const std::string good = bytes(DeskFiles::pageIndex);
    const std::string damaged[] = {
        "",
        "nonsense\n",
        good.substr(0, good.size() - 7),
        std::string(good).replace(good.find("Quake"), 5, "Doom!\t"),
        std::string(good).replace(good.find("D\t"), 2, "D\tD:\\OTHER\\"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        put(DeskFiles::pageIndex, text);
        EXPECT_EQ(readTitles(future()), before);
        EXPECT_EQ(bytes(DeskFiles::pageIndex), good);
    }
    fs::remove(host("PF-AA.AAB"));
    EXPECT_EQ(readTitles(future()), (std::vector<std::string>{"Games", "Editor"}));
    writeSubpage("Doom!");
    EXPECT_EQ(readTitles(future()), after);
}

} // namespace
