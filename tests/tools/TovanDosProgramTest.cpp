// DOS programs named in a batch file: how tovan tells them from host
// commands, how it lays out the DOSBox session for them, and whole runs of a
// tiny .COM program in DOSBox and without it.

#include "TovanSandbox.h"

#include "platform/dos/Dos.h"
#include "tools/tovan/DosProgram.h"
#include "tools/tovan/DosboxSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        Dos::configureDrives("C=/;D=" + root.string());
        Dos::setDrive('D' - 'A');
        ASSERT_EQ(Dos::changeDirectory("D:\\"), 0);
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

TEST_F(DosboxPlan, DirectoriesWithoutDosNamesGetASpareDriveOfTheirOwn) {
    // The current directory has no 8.3 name, and the program lies in another
    // one: each goes on a spare drive, Y: first, and the program is named
    // by that drive.
    ASSERT_TRUE(session.plan(roots, 3, (root / "Long directory name").string(),
                             (root / "two.dots.dir/RUN.EXE").string(), ""));
    const std::vector<std::string> expected{"mount C \"/\"",
                                            "mount D \"" + root.string() + "\"",
                                            "mount Y \"" + (root / "Long directory name").string() +
                                                "\"",
                                            "mount X \"" + (root / "two.dots.dir").string() + "\"",
                                            "Y:",
                                            "cd \\",
                                            "X:\\RUN.EXE"};
    EXPECT_EQ(session.commands(), expected);
}

TEST_F(DosboxPlan, MissingDriveDirectoriesAreLeftUnmountedAndTheRootIsFound) {
    roots[0] = (root / "no diskette").string();
    // From C: (the host root) the sandbox is reached only through its long
    // name, so the current directory is taken as the root of D: instead.
    ASSERT_TRUE(session.plan(roots, 2, root.string(), (root / "A.COM").string(), ""));
    EXPECT_EQ(session.commands().at(0), "mount C \"/\"");
    EXPECT_EQ(session.commands().at(2), "D:");
    EXPECT_EQ(session.commands().at(3), "cd \\");
}

TEST_F(DosboxPlan, RefusesWhatDosboxCannotRun) {
    EXPECT_FALSE(session.plan(roots, 3, root.string(), (root / "my program.com").string(), ""));
    EXPECT_NE(session.error().find("my program.com"), std::string::npos) << session.error();
    fs::create_directories(root / "say \"hi\"");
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

TEST(TovanDosbox, ComProgramRunsInDosboxInTheCurrentDirectoryWithItsArguments) {
    if (DosProgram::dosboxPath().empty()) {
        const char* ci = std::getenv("CI");
        if (ci && *ci) FAIL() << "dosbox is not installed (scripts/install-deps installs it)";
        GTEST_SKIP() << "dosbox is not installed: apt-get install dosbox";
    }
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
