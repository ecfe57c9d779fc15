// tovimport killed at any moment of its save: every file it leaves is whole
// (the old one or the new one), and the next run sweeps its scratch files
// and the pages no page shows, and shows every entry once.

#include "ImportSandbox.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::string desk = "D:\\DESK\\";

// Every page file of the desk the top page leads to.
std::set<std::string> reachablePages() {
    std::set<std::string> seen;
    std::vector<std::string> walk{desk + "PF-AA.AAA"};
    while (!walk.empty()) {
        const std::string file = walk.back();
        walk.pop_back();
        if (!seen.insert(file.substr(file.find_last_of('\\') + 1)).second) continue;
        for (const ButtonEntry& b : ImportSandbox::page(file))
            if (b.isPage) walk.push_back(b.path);
    }
    return seen;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ImportKilled, EveryFileIsWholeAndTheNextRunSweepsWhatTheCutRunLeft) {
    // A run never cut, in a sandbox of its own with the same entries: how
    // long a whole run takes here, which the cuts below are spread over (a
    // faster machine or import would otherwise finish before most of them),
    // and what the cut runs must come to in the end. Made first, so that
    // drive D: of this test is the box of the cut runs, made after it.
    ImportSandbox fresh;
    ImportSandbox box;
    const char* colours[] = {"#FF5555", "#55FF55", "#5555FF", "#FFFF55", "#FF55FF", "#55FFFF"};
    const char* categories[] = {"Game", "Utility", "Development", "Office", "Graphics"};
    const std::string longTail(140, 'x'); // past a batch line: a script too
    for (const ImportSandbox* sandbox : {&fresh, &box}) {
        for (int c = 0; c < 6; ++c)
            sandbox->picture("data/icons/hicolor/32x32/apps/c" + std::to_string(c) + ".png",
                             std::string("-size 32x32 xc:'") + colours[c] + "'");
        for (int i = 0; i < 150; ++i) {
            const std::string exec = i % 3 == 0 ? "run" + std::to_string(i)
                                     : i % 3 == 1
                                         ? "run --with-a-long-option-" + std::string(40, 'a') +
                                               std::to_string(i)
                                         : "echo " + longTail + std::to_string(i);
            sandbox->write("data/applications/app" + std::to_string(i) + ".desktop",
                           "[Desktop Entry]\nType=Application\nName=App " +
                               std::to_string(1000 + i) + "\nExec=" + exec + "\nIcon=c" +
                               std::to_string(i % 6) + "\nCategories=" + categories[i % 5] +
                               ";\n");
        }
    }
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(fresh.run("apps 'D:\\DESK'").status, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - started)
                           .count();
    std::mt19937 random(28);
    // Each cut comes at a moment within the length of the last run that went
    // through: once one has, the runs after it have less to do and end
    // sooner, and on a busy machine every length varies. A window as long as
    // the first run would then miss most of them.
    long window = std::max(2L, static_cast<long>(whole));
    int cut = 0;
    // timeout in the foreground kills tovimport alone and waits for its end,
    // so that the next run never sees a run still being ended. The runs go on
    // until twenty were cut.
    for (int round = 0; round < 400 && cut < 20; ++round) {
        const long moment = std::uniform_int_distribution<long>(1, window)(random);
        const auto begun = std::chrono::steady_clock::now();
        const ImportSandbox::Result r = box.run(
            "apps 'D:\\DESK'", "", "timeout --foreground -s KILL " + std::to_string(moment / 1000.0));
        if (r.status != 0) {
            ++cut;
        } else {
            window = std::max(2L, static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - begun)
                                                        .count()));
        }
        // Whatever the moment, each file is whole.
        for (const auto& e : fs::directory_iterator(box.root / "DESK")) {
            const std::string name = e.path().filename().string();
            const std::string bytes = box.read("DESK/" + name);
            const std::string kind = e.path().extension().string();
            if (kind == ".BAT") {
                EXPECT_TRUE(bytes.starts_with("@echo off\r\n") && endsWith(bytes, "\r\n"))
                    << name << ": " << bytes;
            }
            if (kind == ".SH") {
                EXPECT_TRUE(bytes.starts_with("echo x") && endsWith(bytes, "\n")) << name;
            }
            if (kind == ".ICN") {
                EXPECT_EQ(bytes.size(), 515u) << name;
            }
            if (name == "IMPORT.LST") {
                EXPECT_TRUE(endsWith(bytes, "\n")) << bytes;
            }
            if (name.starts_with("PF-")) {
                EXPECT_TRUE(bytes.empty() || endsWith(bytes, "\n")) << name;
            }
        }
    }

    EXPECT_EQ(cut, 20); // runs cut off somewhere
    const ImportSandbox::Result last = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(last.status, 0) << last.out;

    std::set<std::string> pages;
    std::multiset<std::string> titles;
    for (const auto& e : fs::directory_iterator(box.root / "DESK")) {
        const std::string name = e.path().filename().string();
        EXPECT_FALSE(name.ends_with(".$$$")) << name; // no scratch file left
        if (name.starts_with("PF-")) pages.insert(name);
    }
    EXPECT_EQ(pages, reachablePages()); // no page that no page shows
    for (const std::string& p : pages)
        for (const ButtonEntry& b : ImportSandbox::page(desk + p))
            if (!b.isPage) titles.insert(b.title);
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(titles.count("App " + std::to_string(1000 + i)), 1u) << i;
    // No more pages, icons, batch files and scripts than a run that was never cut makes.
    auto count = [](const fs::path& dir) {
        std::map<std::string, int> kinds;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            ++kinds[name.starts_with("PF-") ? "pages" : e.path().extension().string()];
        }
        return kinds;
    };
    EXPECT_EQ(count(box.root / "DESK"), count(fresh.root / "DESK"));
}

} // namespace
