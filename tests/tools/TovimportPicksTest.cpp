// Imports pick what a user would pick: the game rather than its installer,
// a title from the folder that names the program, one button for a folder
// reached twice, and never Tovandel's own entry.

#include "ImportSandbox.h"

#include "core/DeskDisplay.h"
#include "tools/tovimport/DosImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picked {
    std::string title, directory, command;
    bool operator==(const Picked&) const = default;
};

void PrintTo(const Picked& p, std::ostream* os) {
    *os << "{" << p.title << ", " << p.directory << ", " << p.command << "}";
}

std::vector<Picked> picked(const ImportSandbox& box, const std::string& folder) {
    DosImport scan;
    scan.scan((box.root / folder).string());
    std::vector<Picked> out;
    for (const ImportItem& item : scan.items)
        out.push_back({item.title, item.directory, item.command});
    return out;
}

TEST(DosPicks, TheGameNotItsInstallerAndTheFolderThatNamesIt) {
    ImportSandbox box;
    box.write("GAMES/QUEST/INSTALL.BAT", "@echo off");
    box.write("GAMES/QUEST/GAME/QUEST.EXE", "MZ");
    box.write("GAMES/A/B/C/D/FOUR.COM", "\xC3");
    box.write("GAMES/KEEN/KEEN4E.EXE", "MZ");
    box.write("GAMES/KEEN/INSTALL.EXE", "MZ"); // beside the game: not a button of its own
    box.write("GAMES/COMMANDER KEEN VORTICONS/SETUP.EXE", "MZ");
    box.write("GAMES/COMMANDER KEEN VORTICONS/BIN/KEEN1.EXE", "MZ");
    box.write("GAMES/TOOLS/SETUP.COM", "\xC3"); // an installer, but all there is
    fs::create_directory_symlink(box.root / "GAMES/KEEN", box.root / "GAMES/A/KEEN LINK");
    const std::vector<Picked> expected{
        {"FOUR", "D:\\GAMES\\A\\B\\C\\D\\", "FOUR.COM"},
        {"COMMANDER KEEN", "D:\\GAMES\\COMMAN~1\\BIN\\", "KEEN1.EXE"},
        {"COMMANDER KEEN Setup", "D:\\GAMES\\COMMAN~1\\", "SETUP.EXE"},
        {"KEEN", "D:\\GAMES\\KEEN\\", "KEEN4E.EXE"},
        {"QUEST", "D:\\GAMES\\QUEST\\GAME\\", "QUEST.EXE"},
        {"QUEST Setup", "D:\\GAMES\\QUEST\\", "INSTALL.BAT"},
        {"TOOLS", "D:\\GAMES\\TOOLS\\", "SETUP.COM"},
    };
    EXPECT_EQ(picked(box, "GAMES"), expected);
}

// As a user types it in a terminal: the folder and the desk named from where
// the user stands, though settling the desk moves the DOS layer's drives.
TEST(DosPicks, AFolderAndADeskNamedFromWhereTheUserStands) {
    ImportSandbox box;
    box.write("GAMES/KEEN/KEEN.EXE", "MZ");
    ImportSandbox::Result r = box.run("dos GAMES DESK");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 added"), std::string::npos) << r.out;
    r = box.run("dos ./GAMES/ ./DESK");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 unchanged"), std::string::npos) << r.out;
    r = box.run("remove dos GAMES DESK");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 button(s) and 1 page(s) removed"), std::string::npos) << r.out;
}

TEST(DosPicks, ATitleComesFromTheNearestFolderThatSaysWhatItIs) {
    const struct {
        std::vector<std::string> folders;
        const char* program;
        const char* title;
    } cases[] = {
        {{"GAMES"}, "ANY.EXE", "GAMES"},                    // the folder itself
        {{"GAMES", "QUEST", "GAME"}, "QUEST.EXE", "QUEST"}, // names the program
        {{"GAMES", "QUEST", "GAME"}, "RUNME.EXE", "QUEST"}, // GAME says nothing
        {{"GAMES", "Q", "BIN"}, "RUNME.EXE", "RUNME"},      // nor do Q and BIN
        {{"GAMES", "DOOM", "DOOM2"}, "DOOM2.EXE", "DOOM2"}, // the nearest that names it
        {{"GAMES", "X", "Y"}, "WOLF3D.EXE", "WOLF3D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DosImport::titleFor(c.program, c.folders), c.title) << c.program;
}

TEST(AppsPicks, TovandelsOwnEntryIsNotImported) {
    ImportSandbox box;
    box.write(
        "data/applications/tovandel.desktop",
        "[Desktop Entry]\nType=Application\nName=Tovandel\nExec=tovan\nCategories=Utility;\n");
    box.write("data/applications/other.desktop", "[Desktop Entry]\nType=Application\n"
                                                 "Name=Other Desk\nExec=/usr/bin/tovan D:\\\\X\n"
                                                 "Categories=Utility;\n");
    box.write("data/applications/editor.desktop",
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=true\nCategories=Utility;\n");
    const ImportSandbox::Result r = box.run("--verbose apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("skipped: tovandel.desktop: Tovandel itself"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("skipped: other.desktop: Tovandel itself"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3 desktop entries read: 1 added"), std::string::npos) << r.out;
}

// A desk shown as EGA (350 lines) shows three rows: an import for it fills
// pages of 15, the 15th a More button, none below the screen.
TEST(AppsPicks, PagesForAnEgaDeskHoldNoMoreThanItShows) {
    ImportSandbox box;
    for (int i = 0; i < 40; ++i)
        box.write("data/applications/app" + std::to_string(i) + ".desktop",
                  "[Desktop Entry]\nType=Application\nName=App " + std::to_string(100 + i) +
                      "\nExec=true " + std::to_string(i) + "\nCategories=Utility;\n");
    const ImportSandbox::Result r = box.run("--ega apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("40 added"), std::string::npos) << r.out;
    int pages = 0, buttons = 0;
    for (const auto& e : fs::directory_iterator(box.root / "DESK")) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with("PF-")) continue;
        const auto page = ImportSandbox::page("D:\\DESK\\" + name);
        ++pages;
        EXPECT_LE(page.size(), 15u) << name;
        for (const ButtonEntry& b : page) {
            EXPECT_LT(b.y, 350) << name << " " << b.title;
            buttons += b.isPage ? 0 : 1;
        }
        if (page.size() == 15) {
            EXPECT_EQ(page.back().title, "More") << name;
        }
    }
    EXPECT_EQ(buttons, 40);
    EXPECT_GE(pages, 5); // top, Applications, and the category's three pages
}

// Pages filled with 20 before the desk was ever shown as EGA are laid out
// again for it by the next import: none holds more than 15, every entry
// keeps one button, the buttons the user changed or added stay where the
// user has them, and a run after that changes nothing.
TEST(AppsPicks, PagesFilledBeforeAnEgaRunAreLaidOutAgainForIt) {
    ImportSandbox box;
    for (int i = 0; i < 40; ++i)
        box.write("data/applications/app" + std::to_string(i) + ".desktop",
                  "[Desktop Entry]\nType=Application\nName=App " + std::to_string(100 + i) +
                      "\nExec=true " + std::to_string(i) + "\nCategories=Utility;\n");
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const std::string top = "D:\\DESK\\PF-AA.AAA";
    // The top page, the Applications page, and its one category's page.
    const std::string section = ImportSandbox::page(ImportSandbox::page(top)[0].path)[0].path;
    // The category's pages: 19 and More, 19 and More, 2.
    std::vector<std::string> chain{section};
    while (ImportSandbox::page(chain.back()).size() == 20)
        chain.push_back(ImportSandbox::page(chain.back()).back().path);
    ASSERT_EQ(chain.size(), 3u);
    // The user renames the third button of the first page and adds one of
    // their own to the last page, where it is dropped at the fourth place.
    PageFile first, last;
    ASSERT_TRUE(first.read(ImportSandbox::desk, chain[0]));
    first.entries()[2].title = "Mine";
    const int mineX = first.entries()[2].x, mineY = first.entries()[2].y;
    ASSERT_TRUE(first.write(ImportSandbox::desk, chain[0]));
    ASSERT_TRUE(last.read(ImportSandbox::desk, chain[2]));
    last.last();
    ASSERT_TRUE(last.add(PageFile::gridX(3), PageFile::gridY(3), "User Tool", "", "usertool", "",
                         "", "", 0, 0, 0, 0));
    ASSERT_TRUE(last.write(ImportSandbox::desk, chain[2]));
    ASSERT_TRUE(DeskDisplay::record(ImportSandbox::desk, DeskDisplay::Kind::Ega));

    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("0 added, 0 updated, 0 unchanged, 1 left alone"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("39 button(s) moved"), std::string::npos) << r.out;
    std::multiset<std::string> titles;
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(box.root / "DESK")) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with("PF-")) continue;
        files.insert(name);
        const auto page = ImportSandbox::page("D:\\DESK\\" + name);
        EXPECT_LE(page.size(), 15u) << name;
        for (const ButtonEntry& b : page) {
            EXPECT_LT(b.y, 350) << name << " " << b.title;
            if (!b.isPage) titles.insert(b.title);
            if (b.title == "Mine") {
                EXPECT_EQ(b.x, mineX);
                EXPECT_EQ(b.y, mineY);
                EXPECT_EQ(name, chain[0].substr(chain[0].rfind('\\') + 1));
            }
            if (b.title == "User Tool") {
                EXPECT_EQ(b.x, PageFile::gridX(3));
                EXPECT_EQ(b.y, PageFile::gridY(3));
                EXPECT_EQ(name, chain[2].substr(chain[2].rfind('\\') + 1));
            }
        }
    }
    std::multiset<std::string> wanted{"Mine", "User Tool"};
    for (int i = 0; i < 40; ++i)
        if (i != 2) wanted.insert("App " + std::to_string(100 + i));
    EXPECT_EQ(titles, wanted);
    // Every page file is shown by a page button: the emptied More page is gone.
    std::set<std::string> shown{"PF-AA.AAA"};
    std::vector<std::string> walk{top};
    while (!walk.empty()) {
        const std::string file = walk.back();
        walk.pop_back();
        for (const ButtonEntry& b : ImportSandbox::page(file))
            if (b.isPage && shown.insert(b.path.substr(b.path.rfind('\\') + 1)).second)
                walk.push_back(b.path);
    }
    EXPECT_EQ(files, shown);

    const auto before = box.deskFiles();
    const ImportSandbox::Result again = box.run("apps 'D:\\DESK'");
    EXPECT_NE(again.out.find("0 added, 0 updated, 39 unchanged, 1 left alone"), std::string::npos)
        << again.out;
    EXPECT_EQ(again.out.find("button(s) moved"), std::string::npos) << again.out;
    EXPECT_TRUE(box.deskFiles() == before) << "a third run wrote the desk";
}

// Buttons of the user's ("Own 8", "Own 9", ...) added to a page at the grid
// places from first up to, not including, end.
void addOwnButtons(const std::string& pageFile, int first, int end) {
    PageFile p;
    ASSERT_TRUE(p.read(ImportSandbox::desk, pageFile));
    for (int slot = first; slot < end; ++slot) {
        p.last();
        ASSERT_TRUE(p.add(PageFile::gridX(slot), PageFile::gridY(slot),
                          "Own " + std::to_string(slot), "", "own", "", "", "", 0, 0, 0, 0));
    }
    ASSERT_TRUE(p.write(ImportSandbox::desk, pageFile));
}

// The page files a desk shows, walked from its top page through its page
// buttons, with the level each lies on.
std::map<std::string, int> shownPages() {
    std::map<std::string, int> shown{{"PF-AA.AAA", 0}};
    std::vector<std::string> walk{"D:\\DESK\\PF-AA.AAA"};
    while (!walk.empty()) {
        const std::string file = walk.back();
        walk.pop_back();
        const int level = shown[file.substr(file.rfind('\\') + 1)];
        for (const ButtonEntry& b : ImportSandbox::page(file))
            if (b.isPage && shown.emplace(b.path.substr(b.path.rfind('\\') + 1), level + 1).second)
                walk.push_back(b.path);
    }
    return shown;
}

// A section an earlier run split by first letters at 20 a page is laid out
// again for an EGA desk: its runs of letters chosen anew, no page fuller than
// 15 and none past the fifth level, every entry on one button, the buttons
// the user added or changed where the user has them, a page of the user's
// buttons still shown, every icon and batch file named by a button; a run
// after that, and one for a VGA desk, change nothing.
TEST(AppsPicks, ASplitSectionIsLaidOutAgainForAnEgaDesk) {
    ImportSandbox box;
    constexpr int entries = 260;
    for (int i = 0; i < entries; ++i) {
        const std::string name =
            std::string(1, static_cast<char>('A' + i * 7 % 26)) + "tool " + std::to_string(100 + i);
        const std::string exec = i % 4 ? "tool " + std::to_string(i)
                                       : "tool --a-long-option-" + std::string(60, 'x') +
                                             std::to_string(i); // a batch file's
        box.write("data/applications/t" + std::to_string(i) + ".desktop",
                  "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec +
                      "\nCategories=Utility;\n");
    }
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const std::string section =
        ImportSandbox::page(ImportSandbox::page("D:\\DESK\\PF-AA.AAA")[0].path)[0].path;
    std::vector<ButtonEntry> runs = ImportSandbox::page(section);
    ASSERT_GE(runs.size(), 5u);
    ASSERT_TRUE(runs[0].isPage && runs[0].title.find('-') != std::string::npos) << runs[0].title;
    // The user's changes: a button of their own on the split page and on the
    // second run's page, the fourth button of the third run's page retitled.
    const std::string second = runs[1].path, third = runs[2].path;
    ASSERT_EQ(ImportSandbox::page(second).size(), 20u);
    const auto edit = [](const std::string& file, const std::function<void(PageFile&)>& change) {
        PageFile p;
        ASSERT_TRUE(p.read(ImportSandbox::desk, file));
        change(p);
        ASSERT_TRUE(p.write(ImportSandbox::desk, file));
    };
    edit(section, [&](PageFile& p) {
        p.last();
        ASSERT_TRUE(p.add(PageFile::gridX(9), PageFile::gridY(9), "Section Tool", "", "st", "", "",
                          "", 0, 0, 0, 0));
    });
    const std::string secondMore = ImportSandbox::page(second).back().path;
    ASSERT_EQ(ImportSandbox::page(second).back().title, "More");
    edit(secondMore, [&](PageFile& p) {
        p.last();
        ASSERT_TRUE(p.add(PageFile::gridX(16) + 6, PageFile::gridY(16) - 4, "Run Tool", "", "rt",
                          "", "", "", 0, 0, 0, 0));
    });
    ButtonEntry mine;
    edit(third, [&](PageFile& p) {
        p.entries()[3].title = "Mine";
        mine = p.entries()[3];
    });
    ASSERT_TRUE(DeskDisplay::record(ImportSandbox::desk, DeskDisplay::Kind::Ega));

    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("0 added, 0 updated, 0 unchanged, 1 left alone"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("desk), 0 skipped"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(std::to_string(entries - 1) + " button(s) moved"), std::string::npos)
        << r.out;
    const std::map<std::string, int> shown = shownPages();
    std::multiset<std::string> titles;
    std::set<std::string> files, named;
    for (const auto& e : fs::directory_iterator(box.root / "DESK")) {
        const std::string name = e.path().filename().string();
        if (!name.starts_with("PF-")) {
            files.insert(name);
            continue;
        }
        ASSERT_TRUE(shown.count(name)) << name << ": no page shows it";
        EXPECT_LE(shown.at(name), 4) << name;
        const auto page = ImportSandbox::page("D:\\DESK\\" + name);
        EXPECT_LE(page.size(), 15u) << name;
        for (const ButtonEntry& b : page) {
            EXPECT_LT(b.y, 350) << name << " " << b.title;
            for (const std::string* place : {&b.icon, &b.program})
                if (place->starts_with("D:\\")) {
                    const std::string path = place->substr(0, place->find(' '));
                    named.insert(path.substr(path.rfind('\\') + 1));
                }
            if (b.isPage) continue;
            titles.insert(b.title);
            const std::string at = "D:\\DESK\\" + name;
            if (b.title == "Mine") EXPECT_TRUE(at == third && b.x == mine.x && b.y == mine.y);
            if (b.title == "Section Tool")
                EXPECT_TRUE(at == section && b.x == PageFile::gridX(9) &&
                            b.y == PageFile::gridY(9));
            if (b.title == "Run Tool")
                EXPECT_TRUE(at == secondMore && b.x == PageFile::gridX(16) + 6) << at;
        }
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(entries + 2));
    EXPECT_EQ(titles.count("Mine"), 1u);
    for (const std::string& t : titles)
        EXPECT_EQ(titles.count(t), 1u) << t;
    // Each icon and batch file is one a button names, and each one named is there.
    files.erase("IMPORT.LST");
    files.erase("TB.DSP");
    files.erase("TB.LCK");
    std::vector<std::string> unnamed, missing;
    std::set_difference(files.begin(), files.end(), named.begin(), named.end(),
                        std::back_inserter(unnamed));
    std::set_difference(named.begin(), named.end(), files.begin(), files.end(),
                        std::back_inserter(missing));
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " unnamed, first " << unnamed.front();
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();

    const auto before = box.deskFiles();
    for (const char* again : {"apps 'D:\\DESK'", "--vga apps 'D:\\DESK'"}) {
        const ImportSandbox::Result a = box.run(again);
        EXPECT_NE(a.out.find("0 added, 0 updated, " + std::to_string(entries - 1) + " unchanged"),
                  std::string::npos)
            << again << a.out;
        EXPECT_TRUE(box.deskFiles() == before) << again << ": the desk was written";
    }
    // New entries, on a VGA desk again, go to the runs their letters belong
    // in: no run is added for runs of 20 chosen anew.
    const std::size_t runButtons = ImportSandbox::page(section).size();
    for (const char* name : {"Atool 900", "Mtool 901", "Ztool 902"})
        box.write(std::string("data/applications/") + name[0] + ".desktop",
                  std::string("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=new " +
                      name[0] + "\nCategories=Utility;\n");
    const ImportSandbox::Result grown = box.run("--vga apps 'D:\\DESK'");
    EXPECT_NE(grown.out.find("3 added"), std::string::npos) << grown.out;
    EXPECT_EQ(ImportSandbox::page(section).size(), runButtons);
    for (const ButtonEntry& run : ImportSandbox::page(section)) {
        if (!run.isPage || run.title.size() != 3) continue; // "A-B", not the user's
        std::vector<std::string> shownThere;
        for (std::string file = run.path; !file.empty();) {
            std::string next;
            for (const ButtonEntry& b : ImportSandbox::page(file)) {
                if (b.isPage && b.title == "More") next = b.path;
                if (b.title.ends_with(" 900") || b.title.ends_with(" 901") ||
                    b.title.ends_with(" 902"))
                    shownThere.push_back(b.title);
            }
            file = next;
        }
        for (const std::string& t : shownThere)
            EXPECT_TRUE(t[0] >= run.title[0] && t[0] <= run.title[2]) << t << " in " << run.title;
        if (run.title == "A-B") EXPECT_EQ(shownThere, std::vector<std::string>{"Atool 900"});
    }
}

// The import's page of categories, where the user put buttons of their own
// and a later run added categories below what an EGA desk shows, is laid out
// again for it: the user's buttons stay, the categories take the free places
// and go on to a More page, and a category whose pages then reach past the
// fifth level is laid out again from its new level; a run after that
// changes nothing.
TEST(AppsPicks, TheImportsPageOfCategoriesIsLaidOutAgainForAnEgaDesk) {
    ImportSandbox box;
    int n = 0;
    const auto entries = [&](const std::string& category, int count) {
        for (int i = 0; i < count; ++i, ++n)
            box.write("data/applications/e" + std::to_string(n) + ".desktop",
                      "[Desktop Entry]\nType=Application\nName=" + category + " " +
                          std::to_string(100 + i) + "\nExec=run " + std::to_string(n) +
                          "\nCategories=" + category + ";\n");
    };
    for (const char* category :
         {"Utility", "Education", "Game", "Graphics", "Network", "Office", "Foo", "Development"})
        entries(category, 2);
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const std::string apps = ImportSandbox::page("D:\\DESK\\PF-AA.AAA")[0].path;
    ASSERT_EQ(ImportSandbox::page(apps).size(), 8u);
    ASSERT_NO_FATAL_FAILURE(addOwnButtons(apps, 8, 14));
    for (const char* category : {"Science", "Settings", "AudioVideo"})
        entries(category, 2);
    entries("System", 40);
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    ASSERT_EQ(ImportSandbox::page(apps).size(), 18u); // the new ones in places 15 to 18
    ASSERT_TRUE(DeskDisplay::record(ImportSandbox::desk, DeskDisplay::Kind::Ega));

    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::map<std::string, int> shown = shownPages();
    std::multiset<std::string> titles;
    std::set<std::string> sections;
    std::string more; // the More page of the import's page
    for (const ButtonEntry& b : ImportSandbox::page(apps))
        if (b.isPage && b.title == "More") more = b.path;
    EXPECT_FALSE(more.empty());
    for (const auto& [name, level] : shown) {
        const auto page = ImportSandbox::page("D:\\DESK\\" + name);
        EXPECT_LE(page.size(), 15u) << name;
        EXPECT_LE(level, 4) << name;
        for (const ButtonEntry& b : page) {
            EXPECT_LT(b.y, 350) << name << " " << b.title;
            if (b.isPage && ("D:\\DESK\\" + name == apps || "D:\\DESK\\" + name == more))
                sections.insert(b.title);
            if (b.isPage) continue;
            titles.insert(b.title);
            if (b.title.starts_with("Own ")) {
                const int slot = std::stoi(b.title.substr(4));
                EXPECT_EQ("D:\\DESK\\" + name, apps) << b.title;
                EXPECT_TRUE(b.x == PageFile::gridX(slot) && b.y == PageFile::gridY(slot))
                    << b.title;
            }
        }
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(n + 6));
    for (const std::string& t : titles)
        EXPECT_EQ(titles.count(t), 1u) << t;
    sections.erase("More");
    EXPECT_EQ(sections.size(), 12u) << r.out;

    const auto before = box.deskFiles();
    const ImportSandbox::Result again = box.run("apps 'D:\\DESK'");
    EXPECT_NE(again.out.find("0 added, 0 updated, " + std::to_string(n) + " unchanged"),
              std::string::npos)
        << again.out;
    EXPECT_TRUE(box.deskFiles() == before) << "a third run wrote the desk";
}

// New categories for a full page of categories go on to a More page made
// for them, each with a page of its own.
TEST(AppsPicks, NewCategoriesGoOnToAMorePageOfTheirOwn) {
    ImportSandbox box;
    int n = 0;
    const auto entries = [&](std::initializer_list<const char*> categories) {
        for (const char* category : categories) {
            const std::string number = std::to_string(n++);
            box.write("data/applications/e" + number + ".desktop",
                      "[Desktop Entry]\nType=Application\nName=" + std::string(category) +
                          " 1\nExec=run " + number + "\nCategories=" + category + ";\n");
        }
    };
    entries(
        {"Utility", "Education", "Game", "Graphics", "Network", "Office", "Foo", "Development"});
    ASSERT_EQ(box.run("--ega apps 'D:\\DESK'").status, 0);
    const std::string apps = ImportSandbox::page("D:\\DESK\\PF-AA.AAA")[0].path;
    ASSERT_NO_FATAL_FAILURE(addOwnButtons(apps, 8, 14));
    entries({"Science", "Settings", "AudioVideo", "System"});
    const ImportSandbox::Result r = box.run("--ega apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("4 added"), std::string::npos) << r.out;
    std::multiset<std::string> titles;
    const std::map<std::string, int> shown = shownPages();
    for (const auto& [name, level] : shown)
        for (const ButtonEntry& b : ImportSandbox::page("D:\\DESK\\" + name))
            if (!b.isPage && !b.title.starts_with("Own ")) titles.insert(b.title);
    EXPECT_EQ(titles.size(), 12u);
    for (const std::string& t : titles)
        EXPECT_EQ(titles.count(t), 1u) << t;
    // The top, the categories' page and its More page, and twelve categories.
    EXPECT_EQ(shown.size(), 15u);
}

// A category whose page button moves on to the More page of the import's
// page lies a level deeper: its pages, which reached the fifth level, are
// laid out again from there (split by first letters), and none lies past it.
TEST(AppsPicks, ACategoryMovedALevelDownIsLaidOutAgainFromThere) {
    ImportSandbox box;
    int n = 0;
    for (const char* category :
         {"Utility", "Education", "Game", "Graphics", "Network", "Office", "Foo", "Development",
          "Science", "Settings", "AudioVideo", "System"})
        for (int i = 0, count = std::string(category) == "System" ? 35 : 1; i < count; ++i, ++n)
            box.write("data/applications/e" + std::to_string(n) + ".desktop",
                      "[Desktop Entry]\nType=Application\nName=" + std::string(category) + " " +
                          std::to_string(100 + i) + "\nExec=run " + std::to_string(n) +
                          "\nCategories=" + category + ";\n");
    ASSERT_EQ(box.run("--ega apps 'D:\\DESK'").status, 0);
    const std::string apps = ImportSandbox::page("D:\\DESK\\PF-AA.AAA")[0].path;
    ASSERT_EQ(ImportSandbox::page(apps).size(), 12u);
    int deepest = 0;
    for (const auto& [name, level] : shownPages())
        deepest = std::max(deepest, level);
    ASSERT_EQ(deepest, 4); // System Tools: three pages from the second level
    // A button of the user's on its last page, which keeps that page.
    std::string last;
    for (const auto& [name, level] : shownPages())
        if (level == 4) last = "D:\\DESK\\" + name;
    PageFile tail;
    ASSERT_TRUE(tail.read(ImportSandbox::desk, last));
    tail.last();
    ASSERT_TRUE(tail.add(PageFile::gridX(7), PageFile::gridY(7), "Deep Tool", "", "deep", "", "",
                         "", 0, 0, 0, 0));
    ASSERT_TRUE(tail.write(ImportSandbox::desk, last));
    // Five buttons of the user's fill the page past what the desk shows.
    ASSERT_NO_FATAL_FAILURE(addOwnButtons(apps, 12, 17));

    const ImportSandbox::Result r = box.run("--ega apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    std::multiset<std::string> titles;
    for (const auto& [name, level] : shownPages()) {
        EXPECT_LE(level, 4) << name;
        for (const ButtonEntry& b : ImportSandbox::page("D:\\DESK\\" + name))
            if (!b.isPage) titles.insert(b.title);
    }
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(n + 6));
    for (const std::string& t : titles)
        EXPECT_EQ(titles.count(t), 1u) << t;
    for (const ButtonEntry& b : ImportSandbox::page(last))
        if (b.title == "Deep Tool")
            EXPECT_TRUE(b.x == PageFile::gridX(7) && b.y == PageFile::gridY(7));
    EXPECT_EQ(ImportSandbox::titles(ImportSandbox::page(last)),
              std::vector<std::string>{"Deep Tool"});
    const auto before = box.deskFiles();
    EXPECT_NE(box.run("--ega apps 'D:\\DESK'")
                  .out.find("0 added, 0 updated, " + std::to_string(n) + " unchanged"),
              std::string::npos);
    EXPECT_TRUE(box.deskFiles() == before) << "a third run wrote the desk";
}

// XTerm's own entries name the icon "mini.xterm", whose drawing in the
// hicolor theme holds text alone: the buttons get the system's pixmap of it,
// as tovimport makes that picture into an icon, not a blank face.
TEST(AppsPicks, XTermShowsItsPixmapWhereItsDrawingShowsNothing) {
    const fs::path pixmap = "/usr/share/pixmaps/mini.xterm_32x32.xpm";
    for (const fs::path& p : {fs::path("/usr/share/applications/debian-xterm.desktop"),
                              fs::path("/usr/share/applications/debian-uxterm.desktop"), pixmap,
                              fs::path("/usr/share/icons/hicolor/scalable/apps/mini.xterm.svg")})
        if (!fs::exists(p))
            GTEST_SKIP() << p << " is not installed (scripts/install-deps installs xterm)";
    ImportSandbox box;
    for (const char* entry : {"debian-xterm.desktop", "debian-uxterm.desktop"})
        fs::copy_file(fs::path("/usr/share/applications") / entry,
                      box.root / "data/applications" / entry);
    fs::create_directory_symlink("/usr/share/icons", box.root / "data/icons");
    ImportSandbox::Result r = box.run("--verbose apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    r = box.run("picture " + pixmap.string() + " 'D:\\PIXMAP.ICN'");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string expected = box.read("PIXMAP.ICN");
    ASSERT_EQ(expected.size(), 515u);
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(box.root / "DESK")) {
        if (!e.path().filename().string().starts_with("PF-")) continue;
        for (const ButtonEntry& b :
             ImportSandbox::page("D:\\DESK\\" + e.path().filename().string())) {
            if (b.title != "XTerm" && b.title != "UXTerm") continue;
            found.insert(b.title);
            EXPECT_EQ(readWholeFile(Dos::hostPath(b.icon)), expected) << b.title << " " << b.icon;
        }
    }
    EXPECT_EQ(found, (std::set<std::string>{"UXTerm", "XTerm"})) << r.out;
    // The pixmap itself is no blank face either.
    const auto pixels = box.icon("PIXMAP.ICN");
    std::set<int> colours;
    for (const auto& column : pixels)
        colours.insert(column.begin(), column.end());
    EXPECT_GT(colours.size(), 2u);
}

} // namespace
