#include <gtest/gtest.h>

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"

#include <filesystem>

namespace {

class DosPathTest : public ::testing::Test, protected ScratchDrive {
  protected:
    void SetUp() override {
        makeDir("Apps/Word Pro");
        makeDir("Apps/games");
        makeDir("ICONS");
        put("Apps/readme.txt");
        put("Apps/Word Pro/Program Settings.ini");
    }
};

// The short name a host name shows under; it depends on the name alone.
std::string shortName(const std::string& host) {
    return ShortNames::assign({host})[0];
}

TEST_F(DosPathTest, ResolvesDosPathsToHostNames) {
    ASSERT_EQ(Dos::setDrive(drive()), 26);
    ASSERT_TRUE(Dos::changeDirectory("\\APPS"));
    const std::string r = root().string();
    const std::string shortPath = shortName("Word Pro") + "\\" + shortName("Program Settings.ini");
    const struct {
        const char* dos;
        std::string host;
    } cases[] = {
        {"README.TXT", r + "/Apps/readme.txt"},      // case-insensitive, relative
        {"D:readme.txt", r + "/Apps/readme.txt"},    // drive-relative
        {"D:\\APPS\\GAMES", r + "/Apps/games"},      // absolute
        {"/apps/games/", r + "/Apps/games"},         // host-style separators
        {"..\\ICONS\\.\\X.ICN", r + "/ICONS/X.ICN"}, // missing name as given
        {"\\..\\..\\ICONS", r + "/ICONS"},           // '..' stops at the root
        {shortPath.c_str(), r + "/Apps/Word Pro/Program Settings.ini"}, // short names
        {"new\\Sub\\file.txt", r + "/Apps/new/Sub/file.txt"},
        {"C:\\", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dos::hostPath(c.dos), c.host) << c.dos;
    EXPECT_EQ(Dos::hostPath("Q:\\X"), "");
    EXPECT_EQ(Dos::hostPath("1:\\X"), "");
}

// What a path names below a current directory that is gone, no longer a
// directory or there only in another case, and through parts that are not
// directories: only what is still there counts, and nothing below a
// missing part is looked for.
TEST_F(DosPathTest, PathsBelowWhatIsGoneStayAsGiven) {
    const std::string r = root().string();
    ASSERT_EQ(Dos::setDrive(drive()), 26);
    ASSERT_TRUE(Dos::changeDirectory("\\APPS\\GAMES"));
    const auto check = [&](const char* state) {
        const struct {
            const char* dos;
            std::string host;
            bool exists;
            bool creatable; // as a new file
        } cases[] = {
            {"SCORES.TXT", r + "/Apps/games/SCORES.TXT", false, state[0] == 'd'},
            {"..\\README.TXT", r + "/Apps/readme.txt", true, false},
            {"NOPE\\..\\..\\README.TXT", r + "/Apps/readme.txt", true, false},
            {"\\APPS\\README.TXT\\X", r + "/Apps/readme.txt/X", false, false},
            {"\\apps\\games\\..\\README.TXT", r + "/Apps/readme.txt", true, false},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(Dos::hostPath(c.dos), c.host) << state << " " << c.dos;
            EXPECT_EQ(Dos::exists(c.dos), c.exists) << state << " " << c.dos;
            DosFile* file = c.exists ? nullptr : Dos::createNew(c.dos, "wb");
            EXPECT_EQ(file != nullptr, c.creatable) << state << " " << c.dos;
            if (file) {
                EXPECT_TRUE(Dos::close(file));
                EXPECT_TRUE(Dos::remove(c.dos));
            }
        }
        EXPECT_EQ(Dos::exists("."), state[0] == 'd') << state;
    };
    check("directory");
    std::filesystem::remove(host("Apps/games"));
    check("removed");
    put("Apps/games");
    check("regular file");
    std::filesystem::remove(host("Apps/games"));
    makeDir("Apps/GAMES"); // the same name in another case is another directory
    check("renamed");
}

TEST_F(DosPathTest, EachDriveKeepsItsOwnCurrentDirectory) {
    EXPECT_EQ(Dos::currentDrive(), 2); // C: after configuring
    EXPECT_EQ(Dos::currentDirectory(), "C:\\");
    EXPECT_EQ(Dos::currentDirectory(drive()), "D:\\");

    ASSERT_TRUE(Dos::changeDirectory("D:\\apps\\word pro")); // another drive: C: stays current
    EXPECT_EQ(Dos::currentDrive(), 2);
    EXPECT_EQ(Dos::currentDirectory(drive()), "D:\\APPS\\" + shortName("Word Pro"));

    Dos::setDrive(drive());
    EXPECT_EQ(Dos::currentDirectory(), "D:\\APPS\\" + shortName("Word Pro"));
    EXPECT_EQ(std::filesystem::current_path(), host("Apps/Word Pro")); // the host follows
    ASSERT_TRUE(Dos::changeDirectory(".."));
    EXPECT_EQ(Dos::currentDirectory(), "D:\\APPS");
    EXPECT_FALSE(Dos::changeDirectory("GAMES\\NONE"));
    EXPECT_FALSE(Dos::changeDirectory("README.TXT"));
    EXPECT_FALSE(Dos::changeDirectory(""));
    EXPECT_EQ(Dos::currentDirectory(), "D:\\APPS");

    Dos::setDrive(2);
    EXPECT_EQ(std::filesystem::current_path(), "/");
    EXPECT_EQ(Dos::currentDirectory(drive()), "D:\\APPS");
    EXPECT_EQ(Dos::currentDirectory(5), ""); // F: is not mapped
}

TEST_F(DosPathTest, DosFormOfHostPaths) {
    EXPECT_EQ(Dos::dosPathOf(host("Apps/games").string()), "D:\\APPS\\GAMES");
    EXPECT_EQ(Dos::dosPathOf(host("Apps/Word Pro/none.pcx").string()),
              "D:\\APPS\\" + shortName("Word Pro") + "\\NONE.PCX");
    EXPECT_EQ(Dos::dosPathOf(root().string()), "D:\\");
    EXPECT_EQ(Dos::dosPathOf("/usr"), "C:\\USR"); // the longest root wins, else C:
    EXPECT_EQ(Dos::hostPath(Dos::dosPathOf(host("Apps/Word Pro/Program Settings.ini").string())),
              host("Apps/Word Pro/Program Settings.ini").string());
    const std::string program = Dos::programPath();
    ASSERT_FALSE(program.empty());
    EXPECT_TRUE(std::filesystem::equivalent(Dos::hostPath(program), "/proc/self/exe"));
}

TEST_F(DosPathTest, CreatingUsesTheNameAsGiven) {
    DosFile* file = Dos::open("D:\\apps\\New File.txt", "wt");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(Dos::close(file));
    EXPECT_TRUE(std::filesystem::exists(host("Apps/New File.txt")));
    file = Dos::open("D:\\APPS\\README.TXT", "wt"); // an existing name is reused
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(Dos::close(file));
    EXPECT_FALSE(std::filesystem::exists(host("Apps/README.TXT")));
}

TEST_F(DosPathTest, DrivesFromTheSetting) {
    Dos::configureDrives("d=" + root().string() + "; A=/nonexistent-floppy ;bad;9=/x;E=relative");
    EXPECT_EQ(Dos::driveRoot(drive()), root().string());
    EXPECT_EQ(Dos::driveRoot(0), "/nonexistent-floppy");
    EXPECT_EQ(Dos::driveRoot(2), "");
    EXPECT_EQ(Dos::driveRoot(4), "");
    EXPECT_EQ(Dos::currentDrive(), 0); // no C:: the first mapped drive
    Dos::configureDrives("nothing usable");
    EXPECT_EQ(Dos::driveRoot(2), "/");
}

} // namespace
