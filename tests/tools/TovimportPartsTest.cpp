// The pieces of tovimport that decide what a button holds: the Exec line of
// a desktop entry, the shortened title, the program chosen in a DOS program
// directory, and the icon found in an icon theme.

#include <gtest/gtest.h>

#include "platform/host/SdlImages.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"
#include "tools/tovimport/ButtonTitle.h"
#include "tools/tovimport/DosImport.h"
#include "tools/tovimport/ExecLine.h"
#include "tools/tovimport/IconTheme.h"
#include "tools/tovimport/LetterGroups.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each line goes through split(), and the words it yields go on to shellCommand(), so the third
// column depends on the second. A word that is only a field code disappears, while one that merely
// contains a code keeps the rest: --file=%f becomes --file=.
TEST(ExecLine, FieldCodesGoQuotingIsUndoneAndTheShellGetsTheSameWords) {
    struct Case {
        const char* exec;
        std::vector<std::string> words;
        const char* shell;
    };
    // Only words the shell would change get single quotes. For the word it's, the quote is closed,
    // an escaped quote added and a new one opened, giving 'it'\''s'. An empty pair of quotes
    // inside a word adds nothing and does not split it, so a""b is ab.
    const Case cases[] = {
        {"editor %F", {"editor"}, "editor"},
        {"viewer --new %u --icon-less %i %c %k",
         {"viewer", "--new", "--icon-less"},
         "viewer --new --icon-less"},
        {"app --file=%f", {"app", "--file="}, "app --file="},
        {"\"/opt/My App/run\" --title \"two words\"",
         {"/opt/My App/run", "--title", "two words"},
         "'/opt/My App/run' --title 'two words'"},
        {"sh -c \"echo \\\"hi\\\" \\$HOME \\\\ \\`x\\`\"",
         {"sh", "-c", "echo \"hi\" $HOME \\ `x`"},
         "sh -c 'echo \"hi\" $HOME \\ `x`'"},
        {"printf 100%% \"it's\"", {"printf", "100%", "it's"}, "printf 100% 'it'\\''s'"},
        {"env FOO=a\"\"b  tool", {"env", "FOO=ab", "tool"}, "env FOO=ab tool"},
        {"  spaced   out  ", {"spaced", "out"}, "spaced out"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        ASSERT_TRUE(ExecLine::split(c.exec, words)) << c.exec;
        EXPECT_EQ(words, c.words) << c.exec;
        EXPECT_EQ(ExecLine::shellCommand(words), c.shell) << c.exec;
    }
    // Lines that name no program, because they are empty, blank or hold only field codes, and
    // lines whose quote is never closed.
    for (const char* bad : {"", "   ", "%f %U", "app \"open quote", "app \"ends in \\"}) {
        // The marker word shows that a failed split() leaves the caller's list as it was, with no
        // half-read words in it.
        std::vector<std::string> words{"untouched"};
        EXPECT_FALSE(ExecLine::split(bad, words)) << bad;
        EXPECT_EQ(words, std::vector<std::string>{"untouched"});
    }
}

// What the shell makes of a quoted command is what the words were.
TEST(ExecLine, TheShellHandsTheProgramExactlyTheWords) {
    const fs::path dir = makeScratchFolder("tovandel-exec-");
    // printf repeats its format for each further argument, so every word after the format comes
    // out in brackets on a line of its own. Unquoted, $HOME and * would be expanded, and the empty
    // last word would vanish instead of printing [].
    const std::vector<std::string> words{"printf", "[%s]\\n", "two words", "it's",
                                         "$HOME",  "*",       "a\"b",      ""};
    const std::string command =
        ExecLine::shellCommand(words) + " > '" + (dir / "out.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string got = readWholeFile(dir / "out.txt");
    EXPECT_EQ(got, "[two words]\n[it's]\n[$HOME]\n[*]\n[a\"b]\n[]\n");
    fs::remove_all(dir);
}

TEST(ButtonTitle, LongNamesAreCutAtAWordBoundary) {
    struct Case {
        const char* name;
        const char* title;
    };
    for (const Case& c :
         {Case{"Text Editor", "Text Editor"}, Case{"Exactly twenty chars", "Exactly twenty chars"},
          Case{"A Very Long Application Name", "A Very Long"},
          Case{"LibreOffice Impress Presentation", "LibreOffice Impress"},
          Case{"Supercalifragilisticexpialidocious", "Supercalifragilistic"},
          Case{"GNU Image Manipulation Program", "GNU Image"},
          Case{"Disk Usage - Analyzer", "Disk Usage"},
          Case{"  Tabs\tand  blanks  ", "Tabs and blanks"},
          Case{"Textbearbeitungs-Einstellungen", "Textbearbeitungs"},
          Case{"Ein Textbearbeitungs-Programm", "Ein Textbearbeitungs"}}) {
        EXPECT_EQ(ButtonTitle::shortened(c.name), c.title) << c.name;
        EXPECT_LE(ButtonTitle::shortened(c.name).size(), 20u);
    }
    EXPECT_EQ(ButtonTitle::shortened("Commander Keen Vorticons", 14), "Commander Keen");
}

TEST(DosImport, TheProgramIsChosenByItsNameAndTheFoldersSetupOnlyWhenAlone) {
    using P = DosImport::Program;
    struct Case {
        std::vector<P> programs;
        const char* directory;
        const char* chosen;
    };
    // A program named like its directory wins whatever the case of the letters and even when it is
    // small: 10 bytes beat 900 in the last case. With both DOOM.EXE and DOOM.BAT matching, the EXE
    // is taken. Without a match, B.EXE wins over A.EXE by size, but size is not everything:
    // PLAY.BAT with 30 bytes beats the larger SETUP.EXE and CFG.EXE.
    const Case cases[] = {
        {{{"INSTALL.EXE", 90000}, {"KEEN4E.EXE", 200000}, {"README.BAT", 10}},
         "KEEN4E",
         "KEEN4E.EXE"},
        {{{"SETUP.EXE", 90000}, {"PLAY.BAT", 30}, {"CFG.EXE", 900}}, "Wolf3D", "PLAY.BAT"},
        {{{"DOOM.EXE", 700000}, {"DOOM.BAT", 40}, {"SETUP.EXE", 90000}}, "doom", "DOOM.EXE"},
        {{{"SETUP.COM", 100}}, "TOOLS", "SETUP.COM"},
        {{{"A.EXE", 10}, {"B.EXE", 900}}, "Something Else", "B.EXE"},
        {{{"commander keen.exe", 10}, {"x.exe", 900}}, "Commander Keen", "commander keen.exe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DosImport::choose(c.programs, c.directory, "GAMES"), c.chosen) << c.directory;
    // No programs at all gives an empty name, not a failure.
    EXPECT_EQ(DosImport::choose({}, "EMPTY", "GAMES"), "");
}

// A scratch theme: "app" at 16, 32 (green), 128 and scalable; the size
// nearest 32 wins, and the user's theme comes before hicolor.
TEST(IconTheme, TheSizeNearest32InTheUsersThemeThenHicolorThenPixmaps) {
    SdlImages::useForIcons(); // the pictures are read as tovimport reads them
    const fs::path root = makeScratchFolder("tovandel-theme-");
    // Every picture shows something: a red square.
    auto put = [&](const fs::path& p) {
        fs::create_directories(p.parent_path());
        if (p.extension() == ".svg") {
            std::ofstream(p) << "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                                "<rect width='16' height='16' fill='#FF0000'/></svg>";
            return;
        }
        const std::string c = "convert -size 8x8 xc:'#FF0000' '" + p.string() + "'";
        ASSERT_EQ(std::system(c.c_str()), 0) << c;
    };
    const fs::path hicolor = root / "share/icons/hicolor";
    put(hicolor / "16x16/apps/app.png");
    put(hicolor / "32x32/apps/app.png");
    put(hicolor / "128x128/apps/app.png");
    put(hicolor / "scalable/apps/app.svg");
    put(hicolor / "48x48/apps/wide.png");
    put(hicolor / "scalable/apps/drawn.svg");
    put(hicolor / "64x64/apps/bigger.xpm");
    put(hicolor / "22x22/apps/bigger.png");
    const fs::path mine = root / "share/icons/Mine";
    put(mine / "32/apps/app.png");
    std::ofstream(mine / "index.theme")
        << "[Icon Theme]\nName=Mine\nInherits=hicolor\nDirectories=32/apps\n\n"
           "[32/apps]\nSize=32\nType=Fixed\n";
    fs::create_directories(root / "config/gtk-3.0");
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);

    IconTheme plain;
    EXPECT_EQ(plain.find("app"), (hicolor / "32x32/apps/app.png").string());
    EXPECT_EQ(plain.find("wide"), (hicolor / "48x48/apps/wide.png").string());
    EXPECT_EQ(plain.find("drawn"), (hicolor / "scalable/apps/drawn.svg").string());
    EXPECT_EQ(plain.find("bigger"), (hicolor / "22x22/apps/bigger.png").string());
    EXPECT_EQ(plain.find("drawn.svg"), (hicolor / "scalable/apps/drawn.svg").string());
    EXPECT_EQ(plain.find((hicolor / "48x48/apps/wide.png").string()),
              (hicolor / "48x48/apps/wide.png").string());
    EXPECT_EQ(plain.find("/no/such/file.png"), "");
    EXPECT_EQ(plain.find("nothing-called-this"), "");
    // A picture that shows nothing on a button (text alone in a drawing, a
    // picture transparent all over) gives way to the next one, and with none
    // left the button gets the generic picture.
    std::ofstream(hicolor / "scalable/apps/app.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'/>";
    const std::string clear =
        "convert -size 8x8 xc:none '" + (hicolor / "32x32/apps/app.png").string() + "'";
    ASSERT_EQ(std::system(clear.c_str()), 0);
    EXPECT_EQ(IconTheme().find("app"), (hicolor / "16x16/apps/app.png").string()); // the next size
    fs::remove(hicolor / "16x16/apps/app.png");
    fs::remove(hicolor / "128x128/apps/app.png");
    EXPECT_EQ(IconTheme().find("app"), "");
    put(hicolor / "32x32/apps/app.png");

    std::ofstream(root / "config/gtk-3.0/settings.ini") << "[Settings]\ngtk-icon-theme-name=Mine\n";
    EXPECT_EQ(IconTheme::userTheme(), "Mine");
    IconTheme themed;
    EXPECT_EQ(themed.find("app"), (mine / "32/apps/app.png").string());
    EXPECT_EQ(themed.find("wide"), (hicolor / "48x48/apps/wide.png").string()); // inherited
    for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME"})
        unsetenv(v);
    fs::remove_all(root);
}

// Each theme is looked in once: a theme naming itself again and again among
// its parents ends at once (it used to be read for every way to it, 8 to
// the 9th power here), and a long chain of themes is followed to its end.
TEST(IconTheme, InheritanceVisitsEachThemeOnceAndFollowsALongChain) {
    SdlImages::useForIcons(); // the pictures are read as tovimport reads them
    const fs::path root = makeScratchFolder("tovandel-inherit-");
    const fs::path icons = root / "share/icons";
    auto theme = [&](const std::string& name, const std::string& parents) {
        fs::create_directories(icons / name / "32");
        std::ofstream(icons / name / "index.theme")
            << "[Icon Theme]\nName=" << name << "\nInherits=" << parents
            << "\nDirectories=32\n\n[32]\nSize=32\nType=Fixed\n";
    };
    theme("Loop", "Loop,Loop,Loop,Loop,Loop,Loop,Loop,Loop,Chain1");
    for (int i = 1; i < 12; ++i)
        theme("Chain" + std::to_string(i), "Loop,Chain" + std::to_string(i + 1));
    theme("Chain12", "Loop");
    const std::string deepest = (icons / "Chain12/32/deep.png").string();
    ASSERT_EQ(std::system(("convert -size 8x8 xc:'#FF0000' '" + deepest + "'").c_str()), 0);
    fs::create_directories(root / "config/gtk-3.0");
    std::ofstream(root / "config/gtk-3.0/settings.ini") << "[Settings]\ngtk-icon-theme-name=Loop\n";
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    IconTheme themed;
    EXPECT_EQ(themed.find("missing"), "");
    EXPECT_EQ(themed.find("deep"), deepest);
    for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME"})
        unsetenv(v);
    fs::remove_all(root);
}

} // namespace

namespace {

std::vector<std::string> titlesOf(const std::string& firsts, int each, const std::string& rest) {
    std::vector<std::string> out;
    for (char c : firsts)
        for (int i = 0; i < each; ++i)
            out.push_back(std::string(1, c) + rest + std::to_string(10 + i));
    std::sort(out.begin(), out.end(), LetterGroups::before);
    return out;
}

} // namespace

// Runs of first letters: none over the limit, at most twenty, cut where the
// first letter changes when that is possible, titled so neighbours differ.
TEST(LetterGroups, RunsOfFirstLettersWithinTheLimitTitledByTheirLetters) {
    // 26 letters of 10 titles, 39 to a run: 7 runs of whole letters.
    const auto alphabet = titlesOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, "pp ");
    const auto groups = LetterGroups::split(alphabet, 39);
    ASSERT_GE(groups.size(), 7u);
    ASSERT_LE(groups.size(), 9u);
    std::size_t next = 0;
    for (const LetterGroups::Group& g : groups) {
        EXPECT_EQ(g.first, next);
        EXPECT_LE(g.count, 39u);
        EXPECT_EQ(g.count % 10, 0u) << g.title; // whole letters
        const char from = alphabet[g.first][0], to = alphabet[g.first + g.count - 1][0];
        const std::string title = from == to ? std::string(1, from) : std::string({from, '-', to});
        EXPECT_EQ(g.title, title);
        next += g.count;
    }
    EXPECT_EQ(next, alphabet.size());

    // One letter too many for a run: cut at the second letter, and said so.
    std::vector<std::string> s;
    for (const char* second : {"a", "c", "e", "m", "o", "u"})
        for (int i = 0; i < 10; ++i)
            s.push_back(std::string("S") + second + "ng " + std::to_string(10 + i));
    const auto sGroups = LetterGroups::split(s, 39);
    ASSERT_EQ(sGroups.size(), 2u);
    EXPECT_EQ(sGroups[0].title, "Sa-Se");
    EXPECT_EQ(sGroups[1].title, "Sm-Su");

    // Case makes no difference to the order or the cut.
    EXPECT_TRUE(LetterGroups::before("alpha", "Beta"));
    EXPECT_FALSE(LetterGroups::before("Beta", "alpha"));
    // More than twenty runs would be needed: no split.
    EXPECT_TRUE(LetterGroups::split(titlesOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, "x"), 10).size() ==
                0u);
}
