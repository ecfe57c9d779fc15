// DOS programs named in a batch file: how tovan tells them from host
// commands, how it lays out the DOSBox session for them, and whole runs of a
// tiny .COM program in DOSBox and without it.

#include "TovanSandbox.h"

#include "platform/dos/DirectoryListing.h"
#include "platform/dos/Dos.h"
#include "tools/tovan/DosProgram.h"
#include "tools/tovan/DosboxConfig.h"
#include "tools/tovan/DosboxSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A .COM program, assembled by hand: creates OUT.TXT in the current
// directory, writes its command tail (from offset 81h of its PSP, length at
// 80h) into it, closes it and exits with status 0 (1 when the create fails).
const std::string writeTailProgram =
    std::string("\xB4\x3C"         // 100 mov ah,3Ch        create file
                "\x31\xC9"         // 102 xor cx,cx         normal attributes
                "\xBA\x28\x01"     // 104 mov dx,0128h      the name below
                "\xCD\x21"         // 107 int 21h
                "\x72\x18"         // 109 jc 0123h
                "\x89\xC3"         // 10B mov bx,ax         the handle
                "\xB4\x40"         // 10D mov ah,40h        write
                "\x8A\x0E\x80\x00" // 10F mov cl,[0080h]    tail length
                "\x30\xED"         // 113 xor ch,ch
                "\xBA\x81\x00"     // 115 mov dx,0081h      tail text
                "\xCD\x21"         // 118 int 21h
                "\xB4\x3E"         // 11A mov ah,3Eh        close
                "\xCD\x21"         // 11C int 21h
                "\xB8\x00\x4C"     // 11E mov ax,4C00h      exit 0
                "\xCD\x21"         // 121 int 21h
                "\xB8\x01\x4C"     // 123 mov ax,4C01h      exit 1
                "\xCD\x21"         // 126 int 21h
                "OUT.TXT\0",       // 128
                0x30);

void writeBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

class DosProgramFind : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::canonical(fs::path(box.root()));
        Dos::configureDrives(box.driveTable());
        Dos::setDrive('D' - 'A');
        ASSERT_TRUE(Dos::changeDirectory("D:\\"));
    }
    void TearDown() override { Dos::configureDrives(""); }

    TovanSandbox box;
    fs::path root;
};

} // namespace

TEST_F(DosProgramFind, ComFilesAndMzFilesAreDosProgramsOthersAreNot) {
    writeBytes(root / "hello.com", "\xB4\x4C\xCD\x21");
    writeBytes(root / "GAME.EXE", "MZ\x90\x00");
    writeBytes(root / "FAKE.EXE", "#!/bin/sh\n");
    writeBytes(root / "TOOL", "MZ");
    writeBytes(root / "script.sh", "echo\n");
    fs::create_directory(root / "DIR.COM");
    struct Case {
        const char* word;
        const char* found;
    };
    for (const Case& c :
         {Case{"hello.com", "hello.com"}, Case{"HELLO", "HELLO.COM"},
          Case{"D:\\game", "D:\\game.EXE"}, Case{"GAME.EXE", "GAME.EXE"}, Case{"FAKE.EXE", ""},
          Case{"FAKE", ""}, Case{"TOOL", ""}, Case{"script.sh", ""}, Case{"DIR.COM", ""},
          Case{"*.COM", ""}, Case{"ls", ""}, Case{"", ""}})
        EXPECT_EQ(DosProgram::find(c.word), c.found) << c.word;
}

namespace {

class DosboxPlan : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::canonical(fs::path(box.root()));
        for (const char* d : {"GAMES", "Long directory name", "two.dots.dir"})
            fs::create_directories(root / d);
        roots[2] = "/";
        roots[3] = root.string();
    }
    TovanSandbox box;
    fs::path root;
    DosboxSession::DriveRoots roots{};
    DosboxSession session;
};

} // namespace

TEST_F(DosboxPlan, DrivesMountedCurrentDirectoryMadeCurrentProgramRunWithItsTail) {
    ASSERT_TRUE(session.plan(roots, 3, (root / "GAMES").string(),
                             (root / "GAMES/Write.com").string(), "/q one"));
    const std::vector<std::string> expected{"mount C \"/\"", "mount D \"" + root.string() + "\"",
                                            "D:", "cd \\GAMES", "D:\\GAMES\\WRITE.COM /q one"};
    EXPECT_EQ(session.commands(), expected);
    const std::string config = session.configText();
    EXPECT_NE(config.find("[autoexec]\nmount C \"/\"\n"), std::string::npos) << config;
    EXPECT_TRUE(config.ends_with("WRITE.COM /q one\nexit\n")) << config;
}

TEST_F(DosboxPlan, LongNamesAreNamedAsDosboxNamesThemOutsideEveryDriveASpareDriveServes) {
    // Below a drive's root, long names go by the short names DOSBox shows.
    writeBytes(root / "two.dots.dir" / "my program.com", "\xB4\x4C\xCD\x21");
    ASSERT_TRUE(session.plan(roots, 3, (root / "Long directory name").string(),
                             (root / "two.dots.dir/my program.com").string(), ""));
    std::vector<std::string> expected{"mount C \"/\"",
                                      "mount D \"" + root.string() + "\"",
                                      "D:",
                                      "cd \\LONGDI~1",
                                      "D:\\TWO~1.DIR\\MYPROG~1.COM"};
    EXPECT_EQ(session.commands(), expected);
    // A directory no drive reaches goes on a spare drive, Y: first, and the
    // program is found there too.
    roots[2].clear();
    const fs::path elsewhere = box.root().parent_path();
    ASSERT_TRUE(session.plan(roots, 3, elsewhere.string(), (root / "GAMES/RUN.EXE").string(), ""));
    expected = {"mount D \"" + root.string() + "\"",
                "mount Y \"" + elsewhere.string() + "\"",
                "Y:",
                "cd \\",
                "Y:\\" + root.filename().string() + "\\GAMES\\RUN.EXE"};
    EXPECT_EQ(session.commands(), expected);
}

TEST_F(DosboxPlan, MissingDriveDirectoriesAreLeftUnmountedAndTheCurrentDriveIsKept) {
    roots[0] = (root / "no diskette").string();
    const fs::path lone = root / "Long directory name";
    roots[3] = lone.string();
    ASSERT_TRUE(session.plan(roots, 2, lone.string(), (lone / "A.COM").string(), ""));
    EXPECT_EQ(session.commands().at(0), "mount C \"/\"");
    EXPECT_EQ(session.commands().at(2), "C:");
    EXPECT_TRUE(session.commands().at(3).ends_with("\\LONGDI~1")) << session.commands().at(3);
}

TEST_F(DosboxPlan, RefusesWhatDosboxCannotRun) {
    fs::create_directories(root / "say \"hi\"");
    roots[2].clear();
    roots[3] = (root / "GAMES").string();
    EXPECT_FALSE(
        session.plan(roots, 3, (root / "say \"hi\"").string(), (root / "A.COM").string(), ""));
    EXPECT_NE(session.error().find("cannot mount"), std::string::npos) << session.error();
}

namespace {

// The launch a button makes, shortened: change to the program's directory,
// run it, come back. Two runs: one from a directory with a DOS name, one
// from a directory without, naming the program by its full path.
void writeLaunch(const TovanSandbox& box) {
    writeBytes(box.root() / "GAMES" / "WRITE.COM", writeTailProgram);
    fs::create_directories(box.root() / "saved-games.long");
    box.writeDos("bin/TOVAN.BAT", "@echo off\n"
                                  "D:\n"
                                  "cd \\GAMES\n"
                                  "write Hello World\n"
                                  "echo back %1\n"
                                  "cd \\saved-games.long\n"
                                  "call D:\\GAMES\\WRITE.COM second\n"
                                  "echo again\n");
}

} // namespace

// CI installs DOSBox, so there its absence is a failure; elsewhere a skip.
#define SKIP_OR_FAIL_WITHOUT_DOSBOX()                                                              \
    do {                                                                                           \
        if (DosProgram::dosboxPath().empty()) {                                                    \
            const char* ci = std::getenv("CI");                                                    \
            if (ci && *ci) FAIL() << "dosbox is not installed (scripts/install-deps installs it)"; \
            GTEST_SKIP() << "dosbox is not installed: apt-get install dosbox";                     \
        }                                                                                          \
    } while (false)

TEST(TovanDosbox, ComProgramRunsInDosboxInTheCurrentDirectoryWithItsArguments) {
    SKIP_OR_FAIL_WITHOUT_DOSBOX();
    TovanSandbox box;
    writeLaunch(box);
    fs::create_directory(box.root() / "tmp");
    const std::string r0 = box.root().string();
    const TovanSandbox::Result r =
        box.run("V", "HOME='" + r0 + "' TMPDIR='" + r0 +
                         "/tmp' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("back V\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("again\n"), std::string::npos) << r.out;
    EXPECT_EQ(box.read("GAMES/OUT.TXT"), " Hello World");
    EXPECT_EQ(box.read("saved-games.long/OUT.TXT"), " second");
    // The generated DOSBox settings are gone again.
    for (const auto& entry : fs::directory_iterator(box.root() / "tmp"))
        ADD_FAILURE() << "left behind: " << entry.path();
}

TEST(TovanDosbox, WithoutDosboxOneLineSaysWhatToInstallAndTheBatchGoesOn) {
    TovanSandbox box;
    writeLaunch(box);
    const TovanSandbox::Result r = box.run("V", "PATH=/nonexistent");
    const std::string line = "Tovandel: DOS programs need DOSBox: install the dosbox package\n";
    EXPECT_EQ(r.err, line + line);
    EXPECT_EQ(r.out, "back V\nagain\n");
    EXPECT_FALSE(box.exists("GAMES/OUT.TXT"));
}

// DOSBox is handed the pad's joystick settings first, so that the user's own
// choice (here no joystick) still wins over them.
TEST(TovanDosbox, ThePadsJoystickSettingsComeFirstAndTheUsersWin) {
    TovanSandbox box;
    writeLaunch(box);
    const fs::path home = box.root() / "home";
    fs::create_directories(home / ".dosbox");
    std::ofstream(home / ".dosbox" / "dosbox-0.74-3.conf") << "[joystick]\njoysticktype=none\n";
    box.writeScript("fake/dosbox", "#!/bin/sh\n"
                                   "[ \"$1\" = --version ] && { echo 'DOSBox version 0.74-3, x'; exit 0; }\n"
                                   "while [ $# -gt 0 ]; do\n"
                                   "  [ \"$1\" = -conf ] && { cat \"$2\"; echo ---; shift; }\n"
                                   "  shift\n"
                                   "done >> \"$CONF_LOG\"\n");
    const std::string log = (box.root() / "conf.log").string();
    const TovanSandbox::Result r =
        box.run("V", "HOME='" + home.string() + "' CONF_LOG='" + log + "' PATH='" +
                         (box.root() / "fake").string() + ":/usr/bin:/bin'");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string conf = box.read("conf.log");
    const std::size_t pad = conf.find("[joystick]\njoysticktype=auto\ntimed=true\n");
    const std::size_t user = conf.find("joysticktype=none");
    ASSERT_NE(pad, std::string::npos) << conf;
    ASSERT_NE(user, std::string::npos) << conf;
    EXPECT_LT(pad, user) << conf;
}

TEST(DosboxSettings, TheUserFileLosesItsStartUpCommandsAProgramFileKeepsThem) {
    const std::string text = "# mine\n[sdl]\nfullscreen=true\n\n[AutoExec]\nmount c ~/dos\n"
                             "# a comment\n  keyb gr  \nexit\n[dosbox]\nmemsize=8\n";
    EXPECT_EQ(DosboxConfig::settingsOf(text),
              "# mine\n[sdl]\nfullscreen=true\n\n[dosbox]\nmemsize=8\n");
    EXPECT_EQ(DosboxConfig::autoexecOf(text),
              (std::vector<std::string>{"mount c ~/dos", "keyb gr", "exit"}));
    EXPECT_EQ(DosboxConfig::versionOf("DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n"),
              "0.74-3");
    EXPECT_EQ(DosboxConfig::versionOf("DOSBox version ../../x, copyright"), "");
    EXPECT_EQ(DosboxConfig::versionOf("no such thing"), "");
}

namespace {

// A .COM program that writes the extended memory size the machine's CMOS
// reports (registers 17h and 18h, in KB) as two bytes into MEM.TXT: what
// DOSBox's memsize setting changes for a DOS program.
const std::string memorySizeProgram =
    std::string("\xB0\x17\xE6\x70\xE4\x71\xA2\x40\x01"                     // low byte of the size
                "\xB0\x18\xE6\x70\xE4\x71\xA2\x41\x01"                     // high byte
                "\xB4\x3C\x31\xC9\xBA\x37\x01\xCD\x21\x72\x15"             // create MEM.TXT
                "\x89\xC3\xB4\x40\xB9\x02\x00\xBA\x40\x01\xCD\x21"         // write the two bytes
                "\xB4\x3E\xCD\x21\xB8\x00\x4C\xCD\x21\xB8\x01\x4C\xCD\x21" // close, exit
                "MEM.TXT\0",
                0x3F);

std::string printedConfigPath(const fs::path& home) {
    const std::string command =
        "HOME='" + home.string() + "' SDL_VIDEODRIVER=dummy dosbox -printconf 2>/dev/null";
    std::string path;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe))
            path += buffer;
        pclose(pipe);
    }
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
        path.pop_back();
    return path;
}

} // namespace

// The user's DOSBox file (the one DOSBox itself makes and reads) and a
// program's own settings beside it both reach DOSBox, the program's last;
// the user's start-up commands (here one that would close DOSBox at once)
// do not run.
TEST(TovanDosbox, TheUsersSettingsAndTheProgramsOwnReachTheDosProgram) {
    SKIP_OR_FAIL_WITHOUT_DOSBOX();
    TovanSandbox box;
    const fs::path home = box.root() / "home";
    fs::create_directories(home);
    fs::create_directory(box.root() / "tmp");
    const std::string userFile = printedConfigPath(home);
    ASSERT_TRUE(fs::exists(userFile)) << "dosbox -printconf gave " << userFile;
    std::ifstream in(userFile);
    std::string text(std::istreambuf_iterator<char>(in), {});
    in.close();
    const std::size_t at = text.find("memsize=16");
    ASSERT_NE(at, std::string::npos);
    const std::string defaults = text;
    text.replace(at, 10, "memsize=8");
    std::ofstream(userFile, std::ios::trunc) << text << "exit\n"; // the end is [autoexec]

    writeBytes(box.root() / "GAMES" / "MEM.COM", memorySizeProgram);
    box.writeDos("bin/TOVAN.BAT", "@echo off\nD:\ncd \\GAMES\nMEM\n");
    const std::string env = "HOME='" + home.string() + "' TMPDIR='" + box.root().string() +
                            "/tmp' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120";
    const struct {
        const char* name;
        const char* ownFile; // beside the program, "" for none
        const char* ownText;
        const char* kilobytes; // extended memory, low byte first
    } cases[] = {
        {"the user's file", "", "", "\x00\x1C"}, // 8 MB: 7168 KB above the first
        {"a program's .DBX", "MEM.DBX", "[dosbox]\nmemsize=4\n", "\x00\x0C"},
        {"a program's .conf, with start-up lines", "mem.conf",
         "[dosbox]\r\nmemsize=4\r\n[autoexec]\r\necho own> OWN.TXT\r\n", "\x00\x0C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(box.root() / "GAMES" / "MEM.TXT");
        for (const char* f : {"MEM.DBX", "mem.conf"})
            fs::remove(box.root() / "GAMES" / f);
        if (*c.ownFile) std::ofstream(box.root() / "GAMES" / c.ownFile) << c.ownText;
        const TovanSandbox::Result r = box.run("V", env);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(box.read("GAMES/MEM.TXT"), std::string(c.kilobytes, 2));
    }
    EXPECT_TRUE(box.exists("GAMES/OWN.TXT"));
    // Without any file of the user's, DOSBox's own default of 16 MB.
    std::ofstream(userFile, std::ios::trunc) << defaults;
    fs::remove(box.root() / "GAMES" / "mem.conf");
    fs::remove(userFile);
    ASSERT_EQ(box.run("V", env).status, 0);
    EXPECT_EQ(box.read("GAMES/MEM.TXT"), std::string("\x00\x3C", 2));
    for (const auto& entry : fs::directory_iterator(box.root() / "tmp"))
        ADD_FAILURE() << "left behind: " << entry.path();
}

namespace {

// DOSBox's own listing of a directory (its shell's dir, written to a file):
// each file's DOS name by its size.
std::map<std::uintmax_t, std::string> dosboxNames(const fs::path& folder, const fs::path& work) {
    writeBytes(work / "dosbox.conf", "[autoexec]\r\nmount x \"" + folder.string() +
                                         "\"\r\nmount y \"" + work.string() +
                                         "\"\r\nx:\r\ndir > y:\\OUT.TXT\r\nexit\r\n");
    const std::string command = "HOME='" + work.string() +
                                "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 '" +
                                DosProgram::dosboxPath() + "' -conf '" +
                                (work / "dosbox.conf").string() + "' -noconsole >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(work / "OUT.TXT", std::ios::binary);
    std::map<std::uintmax_t, std::string> names;
    for (std::string line; std::getline(in, line);) {
        // "NAME     EXT          size date": the fields by byte columns.
        if (line.size() < 30 || line[8] != ' ' || line.find("<DIR>") != std::string::npos)
            continue;
        const auto trim = [](std::string s) { return s.erase(s.find_last_not_of(' ') + 1); };
        const std::string name = trim(line.substr(0, 8)), ext = trim(line.substr(9, 3));
        std::istringstream rest(line.substr(12));
        std::string size;
        rest >> size;
        std::erase(size, ',');
        if (size.empty() || !std::isdigit(static_cast<unsigned char>(size[0]))) continue;
        names[std::stoull(size)] = ext.empty() ? name : name + "." + ext;
    }
    return names;
}

} // namespace

// The desk names a host file as DOSBox's shell does, so that a launch file
// or a path handed to a DOS program finds it there.
TEST(TovanDosbox, ShortNamesAreTheOnesDosboxShows) {
    SKIP_OR_FAIL_WITHOUT_DOSBOX();
    TovanSandbox box;
    const fs::path folder = box.root() / "Long Folder Name", work = box.root() / "work";
    fs::create_directories(folder);
    fs::create_directories(work);
    std::vector<std::string> hosts = {
        "abcdefghij", "abc def.txt", "ABCDEFG~1", "abcdefghik", "abcdef", "my.long.name",
        "x.icnx", "a+b", "Readme.md", "README.MD", ".hidden", "verylongname.cpp", "verylongname",
        "verylongname.c", "12345678.1234", "Program Files", "programfiles", "PROGRA~1", "a  b"};
    for (int i = 0; i < 30; ++i)
        hosts.push_back("long file name " + std::to_string(i) + ".txt");
    for (std::size_t i = 0; i < hosts.size(); ++i)
        writeBytes(folder / hosts[i], std::string(i + 1, 'x'));
    const std::map<std::uintmax_t, std::string> shown = dosboxNames(folder, work);
    ASSERT_EQ(shown.size(), hosts.size());
    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(DirectoryListing::read(folder.string(), entries));
    ASSERT_EQ(entries.size(), hosts.size());
    for (const DirectoryEntry& entry : entries)
        EXPECT_EQ(entry.dosName, shown.at(entry.size)) << entry.hostName;
}
