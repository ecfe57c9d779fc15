// tovimport apps on a scratch machine: a handful of desktop entries (field
// codes, quoting, NoDisplay, Hidden, a missing TryExec, localized names, long
// commands) and icons of known colours in a scratch hicolor theme.

#include "ImportSandbox.h"

#include <set>

#include "core/ImportWords.h"

namespace fs = std::filesystem;

namespace {

const std::string desk = "D:\\DESK\\";

// The long command: past a button's 50 characters and past a batch line's
// 127, with a %% that must arrive as one %, and, once it has run, the
// desk's next script in place of the first.
const std::string longExec = "sh -c \"echo \\\\\"every word of this long command arrives whole and "
                             "in order, 100%% sure\\\\\" > "
                             "LONGOUT.TXT; cp ../NEXT.TXT ../SCRIPT.TXT\" %U";

class ImportApps : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string icons = "data/icons/hicolor/";
        box.picture(icons + "32x32/apps/red.png", "-size 32x32 xc:'#FF5555'");
        box.picture(icons + "128x128/apps/red.png",
                    "-size 128x128 xc:'#00AA00'"); // farther from 32
        box.write(icons + "scalable/apps/blue.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
                  "<rect width='48' height='48' fill='#5555FF'/></svg>");
        box.picture("pictures/gradient.png", "-size 64x64 gradient:black-white -rotate 270");
        entry("data/applications/editor.desktop", "Name=Text Editor\nName[de]=Texteditor\n"
                                                  "Exec=editor --new-window %F\nIcon=red\n"
                                                  "Categories=Utility;TextEditor;\n");
        entry("data/applications/sub/org.example.Long.desktop",
              "Name=Long Command Runner With Words\nExec=" + longExec +
                  "\nIcon=blue\nTerminal=true\nCategories=Development;\n");
        entry("data/applications/gradient.desktop",
              "Name=Gradient\nName[de]=Farbverlauf Gr\xC3\xB6\xC3\x9F"
              "e\nExec=true %f\nIcon=" +
                  (box.root / "pictures/gradient.png").string() + "\nCategories=Graphics;\n");
        entry("data/applications/plain.desktop",
              "Name=Plain Tool\nExec=/usr/bin/env \"FOO=a b\" true --an-option-long-enough\n");
        entry("data/applications/nodisplay.desktop", "Name=Helper\nExec=helper\nNoDisplay=true\n");
        entry("data/applications/missing.desktop",
              "Name=Missing\nExec=missing\nTryExec=/nonexistent/missing\n");
        entry("data/applications/editor2.desktop", "Name=Second Editor\nExec=editor2\n");
        entry("home/.local/share/applications/editor2.desktop",
              "Name=Second Editor\nExec=editor2\nHidden=true\n");
        box.write("data/applications/link.desktop",
                  "[Desktop Entry]\nType=Link\nName=A Link\nURL=https://example.org/\n");
    }
    void entry(const std::string& file, const std::string& keys) {
        box.write(file, "[Desktop Entry]\nType=Application\n" + keys);
    }

    ImportSandbox box;
};

TEST_F(ImportApps, PagesHoldExactlyTheExpectedButtonsWithTheirIconsAndASecondRunChangesNothing) {
    const ImportSandbox::Result r = box.run("--verbose apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("8 desktop entries read: 4 added, 0 updated, 0 unchanged, 0 left "
                         "alone (changed or removed on the desk), 4 skipped"),
              std::string::npos)
        << r.out;
    for (const char* why :
         {"nodisplay.desktop: not for menus (NoDisplay=true)",
          "missing.desktop: program not installed (TryExec=/nonexistent/missing)",
          "editor2.desktop: hidden (Hidden=true)", "link.desktop: not an application (Type=Link)"})
        EXPECT_NE(r.out.find(why), std::string::npos) << why << "\n" << r.out;

    const auto root = ImportSandbox::page(desk + "PF-AA.AAA");
    ASSERT_EQ(ImportSandbox::titles(root), std::vector<std::string>{"Applications"});
    EXPECT_EQ(root[0].isPage, 1);
    const auto sections = ImportSandbox::page(root[0].path);
    ASSERT_EQ(ImportSandbox::titles(sections),
              (std::vector<std::string>{"Accessories", "Graphics", "Other", "Programming"}));
    struct Button {
        const char* title;
        std::string program, icon;
        int wait, batch;
    };
    const Button expected[] = {
        {"Texteditor", "editor --new-window", desk + "EDITOR.ICN", 0, 0},
        {"Farbverlauf Gr\x94\xE1"
         "e",
         "true", desk + "GRADIENT.ICN", 0, 0},
        {"Plain Tool", desk + "PLAIN.BAT", desk + "TI-APP.ICN", 0, 1},
        {"Long Command Runner", desk + "LONG.BAT", desk + "LONG.ICN", 1, 1},
    };
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(sections[s].isPage, 1);
        const auto buttons = ImportSandbox::page(sections[s].path);
        ASSERT_EQ(buttons.size(), 1u) << sections[s].title;
        const Button& e = expected[s];
        EXPECT_EQ(buttons[0].title, e.title);
        EXPECT_EQ(buttons[0].program, e.program);
        EXPECT_EQ(buttons[0].icon, e.icon);
        EXPECT_EQ(buttons[0].path, "");
        EXPECT_EQ(buttons[0].waitAfter, e.wait) << e.title;
        EXPECT_EQ(buttons[0].isBatchFile, e.batch) << e.title;
        EXPECT_EQ(buttons[0].x, 47);
        EXPECT_EQ(buttons[0].y, 95);
    }
    // A command past 50 characters goes whole into a batch file; one past a
    // batch line's length into a shell script that the batch file runs.
    EXPECT_EQ(box.read("DESK/PLAIN.BAT"),
              "@echo off\r\n/usr/bin/env 'FOO=a b' true --an-option-long-enough\r\n");
    EXPECT_EQ(box.read("DESK/LONG.BAT"),
              "@echo off\r\nsh D:\\DESK\\LONG.SH\r\n");
    EXPECT_EQ(
        box.read("DESK/LONG.SH"),
        "sh -c 'echo \"every word of this long command arrives whole and in order, 100% sure\" > "
        "LONGOUT.TXT; cp ../NEXT.TXT ../SCRIPT.TXT'\n");

    // Light red and light blue are the desk's colours 9 and 12, in every pixel.
    for (const auto& [file, colour] : {std::pair{"DESK/EDITOR.ICN", 9}, {"DESK/LONG.ICN", 12}}) {
        const auto pixels = box.icon(file);
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                ASSERT_EQ(pixels[x][y], colour) << file << " " << x << "," << y;
    }
    // The gradient runs from black to white through a mix of the greys: each
    // row changes colour many times, and the left is darker than the right.
    const auto grey = box.icon("DESK/GRADIENT.ICN");
    std::set<int> used;
    for (int y = 0; y < 32; ++y) {
        int changes = 0;
        for (int x = 0; x < 32; ++x) {
            used.insert(grey[x][y]);
            if (x && grey[x][y] != grey[x - 1][y]) ++changes;
        }
        EXPECT_GE(changes, 6) << "row " << y;
        EXPECT_EQ(grey[0][y], 0);
        EXPECT_EQ(grey[31][y], 15);
    }
    EXPECT_EQ(used, (std::set<int>{0, 7, 8, 15}));

    const auto before = box.deskFiles();
    const ImportSandbox::Result again = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_NE(again.out.find("0 added, 0 updated, 4 unchanged"), std::string::npos) << again.out;
    EXPECT_EQ(box.deskFiles(), before);
}

// An entry that finds no place writes no file; files earlier versions left
// for such entries (named after an entry, with the bytes it would get, named
// by no record and no button) go with the next run, the user's files stay.
TEST_F(ImportApps, AnEntryWithoutAButtonWritesNothingAndLeftoversOfEarlierRunsGo) {
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    ASSERT_EQ(sections[0].title, "Accessories");
    {
        // The user fills the page of Accessories with buttons of their own.
        PageFile p;
        ASSERT_TRUE(p.read(ImportSandbox::desk, sections[0].path));
        for (int i = 1; i < PageFile::capacity; ++i) {
            p.last();
            ASSERT_TRUE(p.add(PageFile::gridX(i), PageFile::gridY(i), "Mine " + std::to_string(i),
                              "", "mine", i == 5 ? desk + "EDITOR8.ICN" : "", "", "", 0, 0, 0, 0));
        }
        ASSERT_TRUE(p.write(ImportSandbox::desk, sections[0].path));
    }
    const std::string red = box.read("DESK/EDITOR.ICN"), longBat = box.read("DESK/LONG.BAT");
    ASSERT_EQ(red.size(), 515u);
    const std::string longScript = box.read("DESK/LONG.SH");
    std::string otherBat = longBat;
    otherBat.replace(otherBat.find("LONG.SH"), 7, "LONG1.SH");
    // Left by an earlier version: an icon for every run of a skipped entry,
    // a batch file and its script.
    for (const char* f : {"DESK/EDITOR1.ICN", "DESK/EDITOR7.ICN", "DESK/EDITOR8.ICN"})
        box.write(f, red);
    box.write("DESK/LONG1.BAT", otherBat);
    box.write("DESK/LONG1.SH", longScript);
    // The user's: other bytes, another name, or named by a button (EDITOR8).
    std::string painted = red;
    painted[100] ^= 0x11;
    box.write("DESK/EDITOR2.ICN", painted);
    box.write("DESK/MINE.ICN", red);
    box.write("DESK/LONG2.BAT", "@echo off\r\necho mine\r\n");

    // A new accessory with its own icon and a long command has no room left.
    box.picture("data/icons/hicolor/32x32/apps/green.png", "-size 32x32 xc:'#55FF55'");
    entry("data/applications/calc.desktop",
          "Name=Calculator\nIcon=green\nCategories=Utility;\nExec=" + longExec + "\n");
    const auto before = box.deskFiles();
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("0 added, 0 updated, 4 unchanged, 0 left alone (changed or removed on "
                         "the desk), 5 skipped"),
              std::string::npos)
        << r.out;
    auto after = box.deskFiles();
    for (const char* gone : {"EDITOR1.ICN", "EDITOR7.ICN", "LONG1.BAT", "LONG1.SH"}) {
        EXPECT_FALSE(after.count(gone)) << gone;
        after[gone] = before.at(gone);
    }
    EXPECT_EQ(after, before); // nothing for the calculator, nothing else changed
}

// The generic name and keywords of an entry, in the user's language, are
// kept in the import's list for the button it made, where Find reads them;
// a button the user changed since has none.
TEST_F(ImportApps, GenericNamesAndKeywordsAreKeptForFind) {
    entry("data/applications/mail.desktop",
          "Name=Thunderbird\nGenericName=Mail Client\nGenericName[de]=E-Mail-Programm\n"
          "Keywords=Email;Mail;\nKeywords[de]=Post;Nachrichten;Gr\xC3\xBC\xC3\x9F" "e;\n"
          "Exec=thunderbird %u\nCategories=Network;Email;\n");
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    std::string page;
    for (const auto& s : sections)
        for (const auto& b : ImportSandbox::page(s.path))
            if (b.title == "Thunderbird") page = s.path;
    ASSERT_FALSE(page.empty());
    const ImportWords words(desk);
    EXPECT_EQ(words.of(page, "Thunderbird", "thunderbird"),
              (std::vector<std::string>{"E-Mail-Programm", "Post", "Nachrichten", "Gr\x81\xE1" "e"}));
    EXPECT_TRUE(words.of(page, "Thunderbird", "thunderbird --other").empty());
    EXPECT_TRUE(words.of(desk + "PF-AA.AAA", "Thunderbird", "thunderbird").empty());
}

TEST_F(ImportApps, ALaterRunUpdatesItsOwnButtonsAddsNewOnesAndLeavesTheUsersAlone) {
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    // The user renames the text editor's button, moves the plain tool's and
    // adds a button of their own to the Graphics page, as the desk would:
    // page files are written as the desk's own.
    PageFile accessories, other, graphics;
    EXPECT_TRUE(accessories.read(ImportSandbox::desk, sections[0].path));
    accessories.entries()[0].title = "My Editor";
    ASSERT_TRUE(accessories.write(ImportSandbox::desk, sections[0].path));
    EXPECT_TRUE(other.read(ImportSandbox::desk, sections[2].path));
    other.entries()[0].setPosition(300, 200);
    ASSERT_TRUE(other.write(ImportSandbox::desk, sections[2].path));
    EXPECT_TRUE(graphics.read(ImportSandbox::desk, sections[1].path));
    graphics.last();
    EXPECT_TRUE(graphics.add(171, 95, "Mine", "", "gimp", "", "", "", 0, 0, 0, 0));
    ASSERT_TRUE(graphics.write(ImportSandbox::desk, sections[1].path));
    // Meanwhile two entries change and one is installed.
    entry("data/applications/editor.desktop", "Name=Text Editor\nExec=editor --other\nIcon=red\n"
                                              "Categories=Utility;\n");
    entry("data/applications/plain.desktop", "Name=Plain Tool\nExec=plain --short\n");
    entry("data/applications/paint.desktop", "Name=Paint\nExec=paint\nCategories=Graphics;\n");

    const ImportSandbox::Result r = box.run("--verbose apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 added, 1 updated, 2 unchanged, 1 left alone"), std::string::npos)
        << r.out;
    const auto after = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    EXPECT_EQ(ImportSandbox::titles(after), ImportSandbox::titles(sections));
    const auto editor = ImportSandbox::page(after[0].path);
    ASSERT_EQ(editor.size(), 1u);
    EXPECT_EQ(editor[0].title, "My Editor");
    EXPECT_EQ(editor[0].program, "editor --new-window"); // the user's button stays as it is
    const auto tool = ImportSandbox::page(after[2].path);
    ASSERT_EQ(tool.size(), 1u);
    EXPECT_EQ(tool[0].program, "plain --short"); // ours: updated where the user put it
    EXPECT_EQ(tool[0].isBatchFile, 0);
    EXPECT_EQ(tool[0].x, 300);
    EXPECT_EQ(tool[0].y, 200);
    EXPECT_EQ(ImportSandbox::titles(ImportSandbox::page(after[1].path)),
              (std::vector<std::string>{"Farbverlauf Gr\x94\xE1"
                                        "e",
                                        "Mine", "Paint"}));
}

// A desk an earlier version imported into, which wrote every name by the
// desk's host path ("/home/me/desk\PF-AA.AAE"): the next run still knows
// its own buttons and pages, updates what changed, and writes DOS names.
TEST_F(ImportApps, ADeskImportedByAnEarlierVersionIsStillItsOwn) {
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const std::string host = (box.root / "DESK").string();
    for (const auto& e : fs::directory_iterator(box.root / "DESK")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("PF-", 0) != 0 && name != "IMPORT.LST") continue;
        std::string text = box.read("DESK/" + name);
        // The list writes a backslash doubled.
        const std::string ours = name == "IMPORT.LST" ? "D:\\\\DESK\\\\" : "D:\\DESK\\";
        const std::string old = name == "IMPORT.LST" ? host + "\\\\" : host + "\\";
        for (std::size_t at; (at = text.find(ours)) != std::string::npos;)
            text.replace(at, ours.size(), old);
        box.write("DESK/" + name, text);
    }
    ASSERT_NE(box.read("DESK/PF-AA.AAA").find(host + "\\PF-"), std::string::npos);
    entry("data/applications/plain.desktop", "Name=Plain Tool\nExec=plain --short\n");

    const ImportSandbox::Result r = box.run("--verbose apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(" 1 updated, 3 unchanged, 0 left alone"), std::string::npos) << r.out;
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    EXPECT_EQ(ImportSandbox::page(sections[2].path).at(0).program, "plain --short");
    EXPECT_EQ(box.read("DESK/IMPORT.LST").find(host), std::string::npos);
}

// Seventy applications of one category: 19 and "More" on the category's page
// (level 2) and on the next (level 3), 20 on the last one (level 4), which
// can hold no page button; the other twelve are told as skipped.
TEST_F(ImportApps, MoreThanTwentyGoOnMorePagesNeverBelowTheFifthLevel) {
    for (int i = 0; i < 58; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Game %02d", i);
        entry("data/applications/game" + std::to_string(i) + ".desktop",
              std::string("Name=") + name + "\nExec=game" + std::to_string(i) +
                  "\nCategories=Game;\n");
    }
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("62 added"), std::string::npos) << r.out; // 58 games and the 4 above
    EXPECT_NE(r.out.find(", 4 skipped"), std::string::npos) << r.out;
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    ASSERT_EQ(sections.size(), 5u);
    ASSERT_EQ(sections[1].title, "Games");
    std::string file = sections[1].path;
    int game = 0;
    for (int level = 2; level <= 4; ++level) {
        const auto buttons = ImportSandbox::page(file);
        ASSERT_EQ(buttons.size(), 20u) << "level " << level;
        const int games = level < 4 ? 19 : 20;
        for (int i = 0; i < games; ++i, ++game) {
            char name[32];
            std::snprintf(name, sizeof name, "Game %02d", game);
            EXPECT_EQ(buttons[i].title, name);
            EXPECT_EQ(buttons[i].isPage, 0);
        }
        if (level < 4) {
            EXPECT_EQ(buttons[19].title, "More");
            EXPECT_EQ(buttons[19].isPage, 1);
            EXPECT_EQ(buttons[19].x, 543);
            EXPECT_EQ(buttons[19].y, 350);
            file = buttons[19].path;
        }
    }
    const ImportSandbox::Result again = box.run("apps 'D:\\DESK'");
    EXPECT_NE(again.out.find("0 added, 0 updated, 62 unchanged"), std::string::npos) << again.out;
}

// The buttons of a page and the pages beneath it, with the level each is on.
void collect(const std::string& file, int level, std::vector<std::pair<ButtonEntry, int>>& out) {
    for (const ButtonEntry& b : ImportSandbox::page(file)) {
        out.emplace_back(b, level);
        if (b.isPage) collect(b.path, level + 1, out);
    }
}

// A section whose pages are full of the import's own buttons grows past
// them: its page is split by first letters and every entry gets a button,
// the earlier ones keeping their files; the More pages go.
TEST_F(ImportApps, ASectionThatOutgrowsItsPagesIsSplitWithTheButtonsItHad) {
    auto games = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            box.picture("data/icons/hicolor/32x32/apps/g" + std::to_string(i) + ".png",
                        "-size 32x32 xc:'#" + std::string(i % 2 ? "FF5555" : "5555FF") + "'");
            entry("data/applications/game" + std::to_string(i) + ".desktop",
                  "Name=" + std::string(1, static_cast<char>('A' + i % 26)) + "ame " +
                      std::to_string(i) + "\nExec=game" + std::to_string(i) + "\nIcon=g" +
                      std::to_string(i) + "\nCategories=Game;\n");
        }
    };
    games(0, 58);
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    const auto icons = [&] {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(box.root / "DESK"))
            if (e.path().extension() == ".ICN") out.insert(e.path().filename().string());
        return out;
    };
    const std::set<std::string> before = icons();
    games(58, 70);
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(", 4 skipped"), std::string::npos) << r.out; // the 4 of the fixture
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    ASSERT_EQ(sections[1].title, "Games");
    for (const ButtonEntry& group : ImportSandbox::page(sections[1].path)) {
        EXPECT_EQ(group.isPage, 1) << group.title; // runs of letters only
        EXPECT_NE(group.title, "More");
    }
    std::vector<std::pair<ButtonEntry, int>> beneath;
    collect(sections[1].path, 2, beneath);
    std::set<std::string> placed;
    for (const auto& [b, level] : beneath) {
        EXPECT_LE(level, 4) << b.title;
        if (!b.isPage) EXPECT_TRUE(placed.insert(b.title).second) << b.title;
    }
    EXPECT_EQ(placed.size(), 70u);
    std::set<std::string> after = icons();
    for (const std::string& icon : before)
        EXPECT_TRUE(after.erase(icon)) << icon << " kept";
    EXPECT_EQ(after.size(), 12u); // the twelve new games' icons, nothing else
    std::set<std::string> pages;
    for (const auto& e : fs::directory_iterator(box.root / "DESK"))
        if (e.path().filename().string().starts_with("PF-")) pages.insert(e.path().filename().string());
    std::set<std::string> shown{"PF-AA.AAA"};
    std::vector<std::pair<ButtonEntry, int>> all;
    collect(desk + "PF-AA.AAA", 0, all);
    for (const auto& [b, level] : all)
        if (b.isPage) shown.insert(b.path.substr(b.path.find_last_of('\\') + 1));
    EXPECT_EQ(pages, shown); // the More pages are gone
    const ImportSandbox::Result again = box.run("apps 'D:\\DESK'");
    EXPECT_NE(again.out.find("0 added, 0 updated, 74 unchanged"), std::string::npos) << again.out;
}


// A section with more entries than its pages can show is split by first
// letters into subpages; every entry gets a button within the fifth level,
// under the page whose letters it starts with, in the order of the titles.
TEST_F(ImportApps, ASectionTooLongForItsPagesIsSplitByFirstLetters) {
    const std::string words[] = {"alpha", "Beta", "gamma", "Delta", "echo", "Foxtrot", "golf",
                                 "Hotel", "India", "juliet", "Kilo", "lima", "Mike", "Nova",
                                 "oscar", "Papa", "quartz", "Romeo", "Sierra", "Tango", "umbra",
                                 "Victor", "Whiskey", "xray", "Yankee", "Zulu"};
    std::set<std::string> games;
    for (int i = 0; i < 260; ++i) {
        const std::string title = words[i % 26] + " " + std::to_string(100 + i);
        games.insert(title);
        entry("data/applications/g" + std::to_string(i) + ".desktop",
              "Name=" + title + "\nExec=g" + std::to_string(i) + "\nCategories=Game;\n");
    }
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("264 added, 0 updated, 0 unchanged, 0 left alone (changed or removed "
                         "on the desk), 4 skipped"),
              std::string::npos)
        << r.out;
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    ASSERT_EQ(sections[1].title, "Games");
    const auto letters = ImportSandbox::page(sections[1].path);
    ASSERT_GE(letters.size(), 5u);
    ASSERT_LE(letters.size(), 20u);
    std::string previous;
    std::set<std::string> placed;
    for (const ButtonEntry& group : letters) {
        ASSERT_EQ(group.isPage, 1) << group.title;
        // "A-F": its buttons start with A to F, and come after the group before.
        const std::string from = group.title.substr(0, group.title.find('-'));
        const std::string to = group.title.substr(group.title.find('-') + 1);
        std::vector<std::pair<ButtonEntry, int>> beneath;
        collect(group.path, 3, beneath);
        for (const auto& [b, level] : beneath) {
            EXPECT_LE(level, 4) << b.title;
            if (b.isPage) continue;
            const char first = static_cast<char>(std::toupper(b.title[0]));
            EXPECT_GE(first, from[0]) << b.title << " under " << group.title;
            EXPECT_LE(first, to[0]) << b.title << " under " << group.title;
            EXPECT_TRUE(placed.insert(b.title).second) << b.title;
            std::string upper = b.title;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(c));
            EXPECT_LT(previous, upper);
            previous = upper;
        }
    }
    EXPECT_EQ(placed, games);
    const auto before = box.deskFiles();
    const ImportSandbox::Result again = box.run("apps 'D:\\DESK'");
    EXPECT_NE(again.out.find("0 added, 0 updated, 264 unchanged"), std::string::npos) << again.out;
    EXPECT_EQ(box.deskFiles(), before);
}

// The entries of a large system, 20,000 over the menu's sections, all get
// a button within the fifth level.
// Entries are read and their pictures converted several at a time, the new
// files made several at a time: what comes out is what one thread makes,
// byte for byte, pictures of every kind (PNG, XPM, drawings, ones that show
// nothing) among them.
TEST_F(ImportApps, ThreadsMakeTheSameDeskAsOneThread) {
    const std::string icons = "data/icons/hicolor/48x48/apps/";
    box.picture(icons + "g0.png", "-size 48x48 gradient:'#FF0000'-'#0000FF'");
    box.picture(icons + "g1.png", "-size 40x48 gradient:'#30C0A0'-'#F0F020' -rotate 90");
    box.picture(icons + "g2.xpm", "-size 48x48 gradient:'#808080'-'#00FF80'");
    box.write(icons + "g3.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
                                "<circle cx='24' cy='24' r='20' fill='#C08040'/></svg>");
    box.picture(icons + "g4.png", "-size 48x48 xc:none"); // shows nothing: generic icon
    for (int i = 0; i < 150; ++i)
        entry("data/applications/t" + std::to_string(i) + ".desktop",
              "Name=Tool " + std::to_string(i) + "\nExec=tool" + std::to_string(i) +
                  "\nIcon=g" + std::to_string(i % 6) + "\nCategories=Utility;\n");
    auto deskBytes = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(box.root / "DESK"))
            files[e.path().filename().string()] = box.read("DESK/" + e.path().filename().string());
        return files;
    };
    ASSERT_EQ(box.run("apps 'D:\\DESK'", "TOVANDEL_THREADS=1").status, 0);
    const auto alone = deskBytes();
    fs::remove_all(box.root / "DESK");
    fs::create_directories(box.root / "DESK");
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'", "TOVANDEL_THREADS=8");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("154 added"), std::string::npos) << r.out;
    EXPECT_EQ(deskBytes(), alone);
    EXPECT_GT(alone.size(), 100u); // an icon for each of the 100 entries with a picture, and more
}

TEST_F(ImportApps, TwentyThousandEntriesAllGetButtons) {
    const char* categories[] = {"Game", "Office", "Development", "Graphics"};
    for (int i = 0; i < 20000; ++i)
        entry("data/applications/many" + std::to_string(i) + ".desktop",
              "Name=" + std::string(1, static_cast<char>('A' + i * 7 % 26)) + "pp " +
                  std::to_string(i) + "\nExec=app" + std::to_string(i) +
                  "\nCategories=" + categories[i % 4] + ";\n");
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("20004 added"), std::string::npos) << r.out;
    std::vector<std::pair<ButtonEntry, int>> all;
    collect(desk + "PF-AA.AAA", 0, all);
    int buttons = 0;
    for (const auto& [b, level] : all) {
        EXPECT_LE(level, 4);
        buttons += b.isPage ? 0 : 1;
    }
    EXPECT_EQ(buttons, 20004);
}

} // namespace

namespace {

// An application whose category changed keeps its button where it is, and
// the button is still updated there.
TEST_F(ImportApps, AnApplicationThatChangesItsCategoryIsUpdatedWhereItsButtonIs) {
    ASSERT_EQ(box.run("apps 'D:\\DESK'").status, 0);
    entry("data/applications/plain.desktop", "Name=Plain Tool\nExec=plain --new\n"
                                             "Categories=Office;\n");
    const ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    EXPECT_NE(r.out.find("0 added, 1 updated, 3 unchanged, 0 left alone"), std::string::npos)
        << r.out;
    const auto sections = ImportSandbox::page(ImportSandbox::page(desk + "PF-AA.AAA")[0].path);
    ASSERT_EQ(ImportSandbox::titles(sections),
              (std::vector<std::string>{"Accessories", "Graphics", "Other", "Programming"}));
    const auto other = ImportSandbox::page(sections[2].path);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].program, "plain --new");
}

TEST(ImportPicture, AnyPictureOrWindowsIconBecomesAnIconFile) {
    ImportSandbox box;
    box.picture("in/sun.png", "-size 100x100 xc:none -fill '#FFFF55' -draw 'circle 50,50 50,10'");
    fs::copy_file(TOVANDEL_FIXTURES "/icons/WIN16.ICO", box.root / "in/WIN16.ICO");
    ImportSandbox::Result r = box.run("picture in/sun.png out/SUN.ICN");
    EXPECT_EQ(r.status, 1) << r.out; // no folder "out" to write into
    fs::create_directories(box.root / "out");
    r = box.run("picture in/sun.png out/SUN.ICN");
    ASSERT_EQ(r.status, 0) << r.out;
    const auto sun = box.icon("out/SUN.ICN");
    EXPECT_EQ(box.read("out/SUN.ICN").substr(0, 3), std::string("\x1F\x1F\x03", 3));
    EXPECT_EQ(sun[16][16], 11); // yellow in the middle
    EXPECT_EQ(sun[0][0], 8);    // the face where the picture is transparent
    ASSERT_EQ(box.run("picture 'D:\\IN\\WIN16.ICO' 'D:\\OUT\\WIN16'").status, 0);
    const auto win = box.icon("out/WIN16.ICN");
    for (int x = 0; x < 28; ++x)
        for (int y = 6; y < 28; ++y)
            if (x + y >= 6) {
                ASSERT_EQ(win[x][y], (x + 3 * y) % 16) << x << "," << y;
            }
    EXPECT_EQ(box.run("picture in/missing.png out/X.ICN").status, 1);
}

TEST(ImportCommandLine, HelpAndWrongUsage) {
    ImportSandbox box;
    const ImportSandbox::Result help = box.run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tovimport [--verbose] apps [DESK]", 0), 0u) << help.out;
    for (const char* wrong : {"", "apps a b", "dos", "picture one", "paint x"}) {
        const ImportSandbox::Result r = box.run(wrong);
        EXPECT_EQ(r.status, 2) << wrong;
        EXPECT_NE(r.out.find("Usage:"), std::string::npos) << wrong;
    }
    const ImportSandbox::Result missing = box.run("apps '" + (box.root / "nowhere").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("cannot find the desk directory"), std::string::npos) << missing.out;
}

// The second line of a page file: the index of its last button.
int lastButtonOf(const std::string& pageText) {
    const std::size_t first = pageText.find('\n');
    return first == std::string::npos ? -2 : std::atoi(pageText.c_str() + first + 1);
}

// An import before the desk's first start finds no desk of the user's: it
// sets one up from the demo, as that first start would, and adds to it, so
// that the first start opens the demo's buttons with the imported ones.
TEST(ImportCommandLine, AnImportBeforeTheFirstStartSetsUpTheUsersDeskFromTheDemo) {
    ImportSandbox box;
    box.write("data/applications/editor.desktop",
              "[Desktop Entry]\nType=Application\nName=Text Editor\nExec=editor\n");
    const fs::path own = box.root / "home/.local/share/tovandel";
    const fs::path demo = TOVANDEL_BIN_DIR "/demo";
    ImportSandbox::Result r = box.run("apps");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Set up your desk in " + own.string()), std::string::npos) << r.out;
    for (const auto& item : fs::recursive_directory_iterator(demo))
        EXPECT_TRUE(fs::exists(own / fs::relative(item.path(), demo))) << item.path();
    const std::string top = readWholeFile(own / "PF-AA.AAA");
    EXPECT_EQ(lastButtonOf(top), lastButtonOf(readWholeFile(demo / "PF-AA.AAA")) + 1) << top;
    EXPECT_NE(top.find("Applications"), std::string::npos) << top;
    // Once there, the desk is the user's: a later import sets up nothing.
    r = box.run("apps");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("Set up"), std::string::npos) << r.out;
    EXPECT_EQ(readWholeFile(own / "PF-AA.AAA"), top);
}

} // namespace

namespace {

// While a desk holds its lock (it is saving a page), the import waits, and
// does its work once the lock is let go.
TEST_F(ImportApps, TheImportWaitsForTheDesksLock) {
    const int lock = Dos::lock(desk + "TB.LCK", desk + "TB.HLD", desk + "TB.HLT");
    ASSERT_GE(lock, 0);
    const std::string command =
        "cd '" + box.root.string() + "' && (env HOME='" + (box.root / "home").string() +
        "' " + box.drive.childEnvironment() + " XDG_DATA_DIRS='" +
        (box.root / "data").string() +
        "' '" TOVANDEL_BIN_DIR "/tovimport' apps 'D:\\DESK' > waited.out 2>&1; echo done >> "
        "waited.out) &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // An import that did not wait would be done many times over by now.
    std::system("sleep 1");
    EXPECT_EQ(box.read("waited.out").find("done"), std::string::npos) << box.read("waited.out");
    EXPECT_FALSE(fs::exists(box.root / "DESK/IMPORT.LST"));
    Dos::unlock(lock);
    for (int i = 0; i < 300 && box.read("waited.out").find("done") == std::string::npos; ++i)
        std::system("sleep 0.1");
    EXPECT_NE(box.read("waited.out").find("4 added"), std::string::npos) << box.read("waited.out");
}

} // namespace

namespace {

// Raw lines of a file of the desk, split at CR LF only (as a reader of
// another program would split them).
std::vector<std::string> rawLines(const std::string& bytes) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        out.push_back(bytes.substr(at, end == std::string::npos ? end : end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return out;
}

// Desktop entries whose Name, Exec and Path hold every control byte raw
// (all but the line feed, which ends a line of the entry) and, escaped as
// the format allows, line feeds, tabs and carriage returns
// ("Path=/tmp\nrm -rf ~"): every page the import writes holds exactly its
// lines, 2 and 13 a button, no byte of them a control character, every
// field where it belongs; a second run knows every button as its own.
TEST(ImportEntries, ControlCharactersInAnEntryForgeNoField) {
    ImportSandbox box;
    int entries = 0;
    for (int b = 0; b < 128; b = b == 31 ? 127 : b + 1) {
        if (b == '\n') continue;
        const std::string c(1, static_cast<char>(b)), n = std::to_string(b);
        box.write("data/applications/c" + n + ".desktop",
                  "[Desktop Entry]\nType=Application\nName=T" + c + n + "\nExec=prog" + c +
                      "x\nPath=/tmp" + c + "y\nCategories=Utility;\n");
        ++entries;
    }
    box.write("data/applications/escaped.desktop",
              "[Desktop Entry]\nType=Application\nName=Esc\\nName\\tTab\\rCr\n"
              "Exec=prog\\targ\nPath=/tmp\\nrm -rf ~\nCategories=Utility;\n");
    ++entries;
    ImportSandbox::Result r = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(std::to_string(entries) + " added"), std::string::npos) << r.out;

    int programs = 0;
    bool escapedSeen = false;
    for (const auto& item : fs::directory_iterator(box.root / "DESK")) {
        const std::string name = item.path().filename().string();
        if (name.rfind("PF-", 0) != 0) continue;
        const std::vector<std::string> lines = rawLines(box.read("DESK/" + name));
        ASSERT_GE(lines.size(), 2u) << name;
        const int count = std::atoi(lines[1].c_str()) + 1;
        ASSERT_EQ(lines.size(), 2u + 13u * static_cast<unsigned>(count)) << name;
        for (const std::string& line : lines)
            for (const char ch : line)
                EXPECT_FALSE(static_cast<unsigned char>(ch) < 32 || ch == 127)
                    << name << ": byte " << int(ch) << " in \"" << line << "\"";
        for (int i = 0; i < count; ++i) {
            const auto field = [&](int k) { return lines[2 + 13 * i + k]; };
            // The icon is one of the desk's, no password, no key, flags 0/1.
            EXPECT_EQ(field(5).rfind("D:\\DESK\\TI-", 0), 0u) << name << " " << field(2);
            EXPECT_EQ(field(6), "") << name << " " << field(2);
            EXPECT_EQ(field(7), "") << name << " " << field(2);
            for (int k = 8; k <= 11; ++k)
                EXPECT_TRUE(field(k) == "0" || field(k) == "1") << name << " " << field(2);
            EXPECT_EQ(field(12), "");
            if (field(8) == "0") ++programs;
            if (field(2) == "Esc Name Tab Cr") {
                escapedSeen = true;
                EXPECT_EQ(field(3), "C:\\TMP RM -RF ~\\");
                EXPECT_EQ(field(4), "prog arg");
            }
        }
    }
    EXPECT_EQ(programs, entries);
    EXPECT_TRUE(escapedSeen);
    r = box.run("apps 'D:\\DESK'");
    EXPECT_NE(r.out.find(std::to_string(entries) + " unchanged"), std::string::npos) << r.out;
}

} // namespace
