// Imported buttons started from the desk through the whole cycle: the
// wrapper starts the desk, a script clicks the imported pages and button,
// the program runs, and the desk comes back and is stopped.

#include "ImportSandbox.h"

#include "tools/tovan/DosProgram.h"

namespace fs = std::filesystem;

namespace {

// Runs the wrapper on D:\DESK with SCRIPT.TXT as the desk's input; Enter on stdin.
ImportSandbox::Result runDesk(const ImportSandbox& box) {
    const std::string r = box.root.string();
    const std::string command =
        "cd '" + r + "' && printf '\\n\\n' | env HOME='" + r + "/home' TMPDIR='" + r +
        "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + box.drive.childEnvironment() +
        " TOVANDEL_SCRIPT='" + r + "/SCRIPT.TXT' TOVANDEL_CLOCK=1000000000 timeout 120 '" +
        TOVANDEL_BIN_DIR "/tovan' 'D:\\DESK' > '" + r + "/desk.out' 2>&1";
    ImportSandbox::Result result;
    result.status = WEXITSTATUS(std::system(command.c_str()));
    result.out = box.read("desk.out");
    return result;
}

// A .COM program, assembled by hand: writes "key Esc", "key Alt+S" into
// ..\..\SCRIPT.TXT (from its own directory D:\GAMES\KEEN, the desk's next
// script) and exits with status 0 (1 when the create fails).
const std::string nextScriptProgram = std::string("\xB4\x3C"     // 100 mov ah,3Ch  create
                                                  "\x31\xC9"     // 102 xor cx,cx
                                                  "\xBA\x25\x01" // 104 mov dx,0125h the name
                                                  "\xCD\x21"     // 107 int 21h
                                                  "\x72\x15"     // 109 jc 0120h
                                                  "\x89\xC3"     // 10B mov bx,ax
                                                  "\xB4\x40"     // 10D mov ah,40h  write
                                                  "\xB9\x12\x00" // 10F mov cx,18
                                                  "\xBA\x36\x01" // 112 mov dx,0136h the text
                                                  "\xCD\x21"     // 115 int 21h
                                                  "\xB4\x3E"     // 117 mov ah,3Eh  close
                                                  "\xCD\x21"     // 119 int 21h
                                                  "\xB8\x00\x4C" // 11B mov ax,4C00h
                                                  "\xCD\x21"     // 11E int 21h
                                                  "\xB8\x01\x4C" // 120 mov ax,4C01h
                                                  "\xCD\x21"     // 123 int 21h
                                                  "..\\..\\SCRIPT.TXT\0"  // 125
                                                  "key Esc\nkey Alt+S\n", // 136
                                                  0x136 - 0x100 + 18);

TEST(ImportCycle, TheLongCommandRunsWholeThroughItsBatchFileFromTheDesk) {
    ImportSandbox box;
    box.write("data/applications/long.desktop",
              "[Desktop Entry]\nType=Application\nName=Long\nTerminal=true\nCategories=Office;\n"
              "Exec=sh -c \"printf '%%s|' \\\\\"first words\\\\\" then more words of a command "
              "that is far too long for a button > LONGOUT.TXT; cp ../NEXT.TXT ../SCRIPT.TXT\"\n");
    const ImportSandbox::Result imported = box.run("apps 'D:\\DESK'");
    ASSERT_EQ(imported.status, 0) << imported.out;
    const std::string r = box.root.string() + "/";
    box.write("SCRIPT.TXT", "click 72 120\nshot " + r + "apps.png\nclick 72 120\nshot " + r +
                                "office.png\nclick 72 120\n");
    box.write("NEXT.TXT", "shot " + r + "back.png\nkey Esc\nkey Esc\nkey Alt+S\n");

    const ImportSandbox::Result desk = runDesk(box);
    EXPECT_EQ(desk.status, 0) << desk.out;
    EXPECT_EQ(box.read("DESK/LONGOUT.TXT"),
              "first words|then|more|words|of|a|command|that|is|far|too|long|for|a|button|");
    EXPECT_NE(desk.out.find("Press ENTER to return to Tovandel."), std::string::npos) << desk.out;
    // Back on the Office page as it was left.
    ASSERT_TRUE(fs::exists(box.root / "back.png"));
    EXPECT_EQ(box.read("back.png"), box.read("office.png"));
    EXPECT_FALSE(fs::exists(box.root / "DESK/APPBATCH.BAT"));
}

TEST(ImportCycle, DosProgramsOfAFolderRunInDosboxInTheirOwnDirectory) {
    if (DosProgram::dosboxPath().empty()) {
        const char* ci = std::getenv("CI");
        if (ci && *ci) FAIL() << "dosbox is not installed (scripts/install-deps installs it)";
        GTEST_SKIP() << "dosbox is not installed: apt-get install dosbox";
    }
    ImportSandbox box;
    box.write("GAMES/KEEN/KEEN.COM", nextScriptProgram);
    box.write("GAMES/KEEN/INSTALL.EXE", "MZ installer");
    box.write("GAMES/KEEN/readme.txt", "not a program");
    box.write("GAMES/TOOLS/SETUP.COM", "\xB4\x4C\xCD\x21");
    box.write("GAMES/EMPTY/notes.txt", "nothing to run");
    const ImportSandbox::Result imported = box.run("--verbose dos 'D:\\GAMES' 'D:\\DESK'");
    ASSERT_EQ(imported.status, 0) << imported.out;
    EXPECT_NE(imported.out.find("2 program directories read: 2 added"), std::string::npos)
        << imported.out;

    const auto root = ImportSandbox::page("D:\\DESK\\PF-AA.AAA");
    ASSERT_EQ(ImportSandbox::titles(root), std::vector<std::string>{"GAMES"});
    const auto games = ImportSandbox::page(root[0].path);
    ASSERT_EQ(ImportSandbox::titles(games), (std::vector<std::string>{"KEEN", "TOOLS"}));
    EXPECT_EQ(games[0].path, "D:\\GAMES\\KEEN\\");
    EXPECT_EQ(games[0].program, "KEEN.COM");
    EXPECT_EQ(games[1].path, "D:\\GAMES\\TOOLS\\");
    EXPECT_EQ(games[1].program, "SETUP.COM"); // an installer, but all there is
    EXPECT_EQ(games[0].icon, "D:\\DESK\\TI-DOS.ICN");
    EXPECT_EQ(box.icon("DESK/TI-DOS.ICN")[2][4], 7); // the generic picture was written

    box.write("SCRIPT.TXT", "click 72 120\nclick 72 120\n");
    const ImportSandbox::Result desk = runDesk(box);
    EXPECT_EQ(desk.status, 0) << desk.out;
    // Only KEEN.COM, run in D:\GAMES\KEEN, could have written this there.
    EXPECT_EQ(box.read("SCRIPT.TXT"), "key Esc\nkey Alt+S\n");
    EXPECT_FALSE(fs::exists(box.root / "DESK/APPBATCH.BAT"));
    EXPECT_NE(box.read("DESK/USAGE.LOG").find("KEEN"), std::string::npos);

    // A second run finds both buttons and adds nothing.
    const ImportSandbox::Result again = box.run("dos 'D:\\GAMES' 'D:\\DESK'");
    EXPECT_NE(again.out.find("0 added, 0 updated, 2 unchanged"), std::string::npos) << again.out;
    EXPECT_EQ(ImportSandbox::page(root[0].path).size(), 2u);
}

} // namespace
