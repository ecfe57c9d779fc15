// Imports pick what a user would pick: the game rather than its installer,
// a title from the folder that names the program, one button for a folder
// reached twice, and never Tovandel's own entry.

#include "ImportSandbox.h"

#include "core/DeskDisplay.h"
#include "tools/tovimport/DosImport.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// XTerm's own entries name the icon "mini.xterm", whose drawing in the
// hicolor theme holds text alone: the buttons get the system's pixmap of it,
// as tovimport makes that picture into an icon, not a blank face.
TEST(AppsPicks, XTermShowsItsPixmapWhereItsDrawingShowsNothing) {
    const fs::path pixmap = "/usr/share/pixmaps/mini.xterm_32x32.xpm";
    for (const fs::path& p : {fs::path("/usr/share/applications/debian-xterm.desktop"),
                             fs::path("/usr/share/applications/debian-uxterm.desktop"), pixmap,
                             fs::path("/usr/share/icons/hicolor/scalable/apps/mini.xterm.svg")})
        if (!fs::exists(p)) GTEST_SKIP() << p << " is not installed (scripts/install-deps installs xterm)";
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
