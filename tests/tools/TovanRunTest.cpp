// tovan as a program: batch files on the DOS layer, host commands in the
// emulated current directory, and its messages and exit status.

#include "TovanSandbox.h"

#include "platform/dos/Dos.h"

#include <gtest/gtest.h>

#include <string>

TEST(TovanRun, LaunchFileFeaturesCallIfParametersAndChain) {
    TovanSandbox box;
    box.copyFixture("FEATURES.BAT", "bin/TOVAN.BAT");
    box.copyFixture("Sub.bat", "apps/Sub.bat");
    box.copyFixture("next.bat", "apps/next.bat");

    // The single quotes keep the backslash from the host shell that run starts, so the second
    // parameter arrives as D:\CFG. Only two are given, which leaves the third pair of brackets
    // empty.
    const TovanSandbox::Result r = box.run("V 'D:\\CFG'");
    EXPECT_EQ(r.out, "args [V] [D:\\CFG] []\n"
                     "sub SUB.BAT [one] [two] []\n"
                     "back in TOVAN\n"
                     "found sub\n"
                     "no nope\n"
                     "D:\\APPS\n"
                     "lone % and trailing blanks\n"
                     "next NEXT [D:\\CFG]\n");
    EXPECT_EQ(r.err, "Invalid directory\n");
    EXPECT_EQ(r.status, 3) << "the status of the last command, exit 3";
    EXPECT_EQ(box.read("apps/sub-pwd.txt"), (box.root() / "apps").string() + "\n");
}

TEST(TovanRun, EchoOnShowsEachLineAfterThePrompt) {
    TovanSandbox box;
    std::filesystem::create_directory(box.root() / "apps");
    // Blank lines and labels leave nothing in the output, and a line is shown with its parameters
    // filled in: rem shown %1 becomes rem shown V.
    box.writeDos("bin/TOVAN.BAT", "rem shown %1\n"
                                  "\n"
                                  ":label\n"
                                  "D:\n"
                                  "cd apps\n"
                                  "@echo hidden\n"
                                  "echo\n"
                                  "echo off\n"
                                  "echo\n"
                                  "echo.\n"
                                  "echo quiet\n");
    const TovanSandbox::Result r = box.run("V");
    // Each prompt is the one in force before its line runs, so cd apps still shows D:\> and the
    // first echo off still shows itself. After that a bare echo reports the state, while echo.
    // gives an empty line.
    EXPECT_EQ(r.out, "D:\\>rem shown V\n"
                     "D:\\>D:\n"
                     "D:\\>cd apps\n"
                     "hidden\n"
                     "D:\\APPS>echo\n"
                     "ECHO is on\n"
                     "D:\\APPS>echo off\n"
                     "ECHO is off\n"
                     "\n"
                     "quiet\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// A batch file is DOS text, code page 437 (0x82 is an e with an acute): what
// it echoes, and its lines echoed, are shown in the terminal's characters.
TEST(TovanRun, EchoShowsTheBatchFilesTextInTheTerminalsCharacters) {
    TovanSandbox box;
    // The @ hides just its own line; echo stays on, so the rem line comes back behind its prompt
    // and covers echoed lines as well as echo's own text.
    box.writeDos("bin/TOVAN.BAT", "@echo Caf\x82\n"
                                  "rem Cr\x8Ame\n");
    TovanSandbox::Result r = box.run("V", "LC_ALL=C.UTF-8");
    EXPECT_EQ(r.out, "Caf\xC3\xA9\nD:\\>rem Cr\xC3\xA8me\n");
    r = box.run("V", "LC_ALL=C");
    EXPECT_EQ(r.out, "Caf?\nD:\\>rem Cr?me\n");
}

TEST(TovanRun, MistakesAreReportedAndTheBatchFileGoesOn) {
    // In these cases a mistake costs just its own line, except a goto whose label is not there,
    // which ends the batch file.
    const struct {
        const char* name;
        std::string batch;
        std::string out;
        const char* err;
        // echo leaves the status alone. In the errorlevel case false sets 1, which passes
        // "errorlevel 1" but not "errorlevel 2", and the status is still 1 after the last echo.
        int status;
    } cases[] = {
        {"missing batch file", "@echo off\nGONE.BAT\ncall gone.bat x\necho still here\n",
         "still here\n", "Bad command or file name\nBad command or file name\n", 1},
        {"unmapped drive", "@echo off\nQ:\ncd q:\ncd\n", "D:\\\n", "Invalid drive\nInvalid drive\n",
         0},
        {"bad if and missing label", "@echo off\nif exist\ngoto nowhere\necho not reached\n", "",
         "Syntax error\nLabel not found\n", 1},
        {"blanks, lone % and line ends", "@echo off\n   \n@\n\t\necho 50%\necho %9|%\n",
         "50%\n|%\n", "", 0},
        {"errorlevel",
         "@echo off\nfalse\nif errorlevel 1 goto failed\necho WRONG\n:FAILED\n"
         "if not errorlevel 2 echo below two\n",
         "below two\n", "", 1},
        {"string comparison",
         "@echo off\nif \"%1\"==\"\" echo no argument\nif not a==a echo WRONG\n", "no argument\n",
         "", 0},
        {"too long", "@echo off\necho " + std::string(150, 'A') + "\n",
         std::string(122, 'A') + "\n", "Line 2 of D:\\BIN\\TOVAN.BAT cut to 127 characters\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TovanSandbox box;
        box.writeDos("bin/TOVAN.BAT", c.batch);
        // Without arguments %1 is empty, which the string comparison needs.
        const TovanSandbox::Result r = box.run("");
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(TovanRun, WithoutAWrapperSaysBadCommand) {
    TovanSandbox box;
    const TovanSandbox::Result r = box.run("V");
    // The sandbox's bin holds just the copy of tovan, so there is no TOVAN.BAT to start.
    EXPECT_EQ(r.err, "Bad command or file name\n");
    EXPECT_EQ(r.status, 1);
}

TEST(TovanRun, TovandelRunsTheDeskBesideTovanWithSplitArguments) {
    TovanSandbox box;
    std::filesystem::create_directory(box.root() / "cfg");
    // The runs of blanks and the trailing one must not make empty arguments. The second call, with
    // .exe and no arguments, is reached only if the first returns to the batch file.
    box.writeDos("bin/TOVAN.BAT", "@echo off\ncd \\CFG\nTOVANDEL  %1   %2 \ntovandel.exe\n");
    box.writeScript("bin/tovandel", "#!/bin/sh\necho \"$# [$1] [$2] in $(pwd)\"\nexit 4\n");
    const TovanSandbox::Result r = box.run("E 'D:\\CFG'");
    const std::string cfg = (box.root() / "cfg").string();
    // D:\CFG reaches the desk as a DOS name although that directory exists, while the working
    // directory is the host's.
    EXPECT_EQ(r.out, "2 [E] [D:\\CFG] in " + cfg + "\n0 [] [] in " + cfg + "\n");
    EXPECT_EQ(r.status, 4);
}

TEST(TovanRun, MissingDeskProgramIsABadCommand) {
    TovanSandbox box;
    box.writeDos("bin/TOVAN.BAT", "@echo off\nTOVANDEL\n");
    const TovanSandbox::Result r = box.run("");
    EXPECT_EQ(r.err, "Bad command or file name\n");
    EXPECT_EQ(r.status, 1);
}

// A host program picked in the chooser is stored by its DOS name; run by
// that name from its directory, it is the host file that runs.
TEST(TovanRun, HostProgramsRunByTheirDosNames) {
    TovanSandbox box;
    const std::string script = "#!/bin/sh\necho \"$0 ran with $1\" >> \"$SANDBOX/ran.txt\"\n";
    box.writeScript("tools/backup", script);
    box.writeScript("tools/my tool.sh", script);
    // findFirst runs in the test's own process, so the sandbox's drives are set here too; tovan
    // gets them through the environment that run builds.
    Dos::configureDrives(box.driveTable());
    DosFind tool;
    // The DOS layer makes the short name for "my tool.sh", so the test looks it up by pattern
    // instead of spelling it out.
    ASSERT_TRUE(Dos::findFirst("D:\\TOOLS\\MYTO*.SH", 0, tool));
    Dos::configureDrives("");
    // The tool runs by its bare name from its own directory first, then by its full path from the
    // root.
    box.writeDos("bin/TOVAN.BAT", "@echo off\nD:\ncd \\TOOLS\nBACKUP one\n" + tool.name +
                                      " two\ncd \\\nD:\\TOOLS\\" + tool.name + " three\n");
    const TovanSandbox::Result r = box.run("");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string tools = (box.root() / "tools").string();
    EXPECT_EQ(box.read("ran.txt"), tools + "/backup ran with one\n" + tools +
                                       "/my tool.sh ran with two\n" + tools +
                                       "/my tool.sh ran with three\n");
}

// The desk stores every place by its DOS name; a host program given one of
// them as a word of its command (an imported script run by "sh D:\X.SH")
// gets the host path. Words that name nothing of ours stay as written.
TEST(TovanRun, HostProgramsGetHostPathsForOurDosNames) {
    TovanSandbox box;
    box.writeScript("tools/my tool.sh", "#!/bin/sh\necho \"$0 ran with $1\" >> \"$SANDBOX/ran.txt\"\n");
    // Each argument gets its own bracketed line, so a host path split at its blank would show as
    // two.
    box.writeScript("tools/show", "#!/bin/sh\nfor a; do echo \"[$a]\"; done >> \"$SANDBOX/args.txt\"\n");
    Dos::configureDrives(box.driveTable());
    DosFind tool;
    ASSERT_TRUE(Dos::findFirst("D:\\TOOLS\\MYTO*.SH", 0, tool));
    Dos::configureDrives("");
    const std::string script = "D:\\TOOLS\\" + tool.name;
    // The last three words must stay as they are: a file that does not exist, a drive that is not
    // mapped and a name inside quotes.
    box.writeDos("bin/TOVAN.BAT", "@echo off\nsh " + script + " one\nD:\\TOOLS\\SHOW " + script +
                                      " D:\\NOWHERE.TXT Q:\\X.TXT '" + script + "'\n");
    const TovanSandbox::Result r = box.run("");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string tools = (box.root() / "tools").string();
    EXPECT_EQ(box.read("ran.txt"), tools + "/my tool.sh ran with one\n");
    // The host shell reads the words left as written, backslashes and all.
    EXPECT_EQ(box.read("args.txt"),
              "[" + tools + "/my tool.sh]\n[D:NOWHERE.TXT]\n[Q:X.TXT]\n[" + script + "]\n");
}
