/*
 * Runs the icon converter over small icon files on a scratch drive and checks three things
 * together: the text it reports, its status and the bytes left on disk. The helpers build icons
 * with known colours, and runConverter captures the report of one run as a string. Expected pixels
 * come from oldToNew, so a test that writes colour 1 under an old version looks for colour 4 under
 * version 3. The last tests go through a host path, the built program and file permissions, where
 * the directory or the file itself decides the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/IconBytes.h"
#include "support/ScratchDrive.h"
#include "tools/icnconv/IconConverter.h"

namespace {

// Old colour order to current, as the converter must map it.
constexpr int oldToNew[16] = {0, 4, 2, 6, 1, 5, 3, 8, 7, 12, 10, 14, 9, 13, 11, 15};

// One colour in both nibbles, so the expected file is simply uniform(3, mapped colour): uniform(1,
// 9) must become uniform(3, 12).
Bytes uniform(int version, int colour) {
    return iconBytes(31, 31, version, [=](int, int) { return colour << 4 | colour; });
}

// Every old colour in both nibbles, varying by column and byte.
int oldColour(int x, int y) {
    // Neighbours differ along both axes, so swapped nibbles or a shifted column show up; the 32
    // rows of a column go through the 16 colours twice.
    return (x + y) % 16;
}
Bytes allColours(int version) {
    return iconBytes(31, 31, version, [](int x, int k) {
        // Byte k of column x holds rows 2k (high nibble) and 2k + 1 (low). For x = 3, k = 2 these
        // are colours 7 and 8, byte 0x78, which must come out as 0x87.
        return oldColour(x, 2 * k) << 4 | oldColour(x, 2 * k + 1);
    });
}

// Each call uses a new converter and an unnamed temporary file, so nothing carries over between
// runs. The rewind is needed before reading back what was just written through the same stream.
std::string runConverter(const std::string& argument, int& status) {
    std::FILE* out = std::tmpfile();
    IconConverter converter;
    status = converter.run(argument, out);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

// The blank line before the total is kept as an empty string, while the final line end adds no
// further element.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(Icnconv, RecoloursAnOldFileOnceAndReportsIt) {
    ScratchDrive dir;
    dir.put("RED.ICN", uniform(1, 1));
    int status = -1;
    EXPECT_EQ(runConverter(dir.dos(), status), "RED.ICN converted\n\n1 file(s) color-converted.\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.fileBytes("RED.ICN"), uniform(3, 4));

    // The version is now 3, so the second run must leave the file alone: mapping again would turn
    // 4 back into 1. The trailing backslash must not matter either.
    EXPECT_EQ(runConverter(dir.dos() + "\\", status), "\n0 file(s) color-converted.\n");
    EXPECT_EQ(dir.fileBytes("RED.ICN"), uniform(3, 4));
}

TEST(Icnconv, MapsEveryOldColour) {
    ScratchDrive dir;
    dir.put("ALL.ICN", allColours(2));
    int status = -1;
    runConverter(dir.dos(), status);
    const Bytes file = dir.fileBytes("ALL.ICN");
    // 3 header bytes and 32 columns of 16 bytes. Checked first, as the reads below index into the
    // file.
    ASSERT_EQ(file.size(), 515u);
    EXPECT_EQ(file[2], 3);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(storedPixel(file, x, y), oldToNew[oldColour(x, y)]) << x << "," << y;
}

TEST(Icnconv, SkipsFilesThatAreCurrentReservedOrNotAFullIcon) {
    ScratchDrive dir;
    // One byte short and one byte over, both otherwise convertible, pin the size check to exactly
    // 515.
    Bytes in514 = uniform(1, 1);
    in514.pop_back();
    Bytes in516 = uniform(1, 1);
    in516.push_back(0);
    const struct {
        const char* name;
        Bytes bytes;
    } skipped[] = {
        {"CURRENT.ICN", uniform(3, 1)},
        {"RESERVED.ICN", uniform(0, 1)},
        {"S514.ICN", in514},
        {"S516.ICN", in516},
        {"NARROW.ICN", iconBytes(30, 31, 1, [](int, int) { return 0x11; })},
        {"SHORT.ICN", iconBytes(31, 29, 1, [](int, int) { return 0x11; })},
        {"OLD.TXT", uniform(1, 1)},
    };
    for (const auto& s : skipped)
        dir.put(s.name, s.bytes);
    dir.put("ONE.ICN", uniform(1, 9));
    // Version 5 is above the current 3 and is still converted; of the versions tried here, 0 and 3
    // are the ones skipped.
    dir.put("TWO.ICN", uniform(5, 11));

    int status = -1;
    std::vector<std::string> out = lines(runConverter(dir.dos(), status));
    ASSERT_EQ(out.size(), 4u);
    // The order in which the directory lists the two files is not part of the test, so their lines
    // are sorted; the blank line and the total must stay last.
    std::sort(out.begin(), out.begin() + 2);
    EXPECT_EQ(out[0], "ONE.ICN converted");
    EXPECT_EQ(out[1], "TWO.ICN converted");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], "2 file(s) color-converted.");
    for (const auto& s : skipped)
        EXPECT_EQ(dir.fileBytes(s.name), s.bytes) << s.name;
    EXPECT_EQ(dir.fileBytes("ONE.ICN"), uniform(3, 12));
    EXPECT_EQ(dir.fileBytes("TWO.ICN"), uniform(3, 14));
}

// The limit is 47 characters without the closing backslash, which is added if absent and not
// counted if given. An empty argument stays empty, since a lone backslash would mean the root
// directory.
TEST(Icnconv, DirectoryPrefix) {
    const std::string name47(47, 'D');
    const struct {
        std::string argument;
        int accepted;
        std::string prefix;
    } cases[] = {
        {"", 1, ""},
        {"C:\\ICONS", 1, "C:\\ICONS\\"},
        {"C:\\ICONS\\", 1, "C:\\ICONS\\"},
        {name47, 1, name47 + "\\"},
        {name47 + "\\", 1, name47 + "\\"},
        {name47 + "D", 0, ""},
        {name47 + "D\\", 0, ""},
    };
    for (const auto& c : cases) {
        std::string prefix;
        EXPECT_EQ(IconConverter::directoryPrefix(c.argument, prefix), c.accepted) << c.argument;
        if (c.accepted) {
            EXPECT_EQ(prefix, c.prefix) << c.argument;
        }
    }
}

TEST(Icnconv, RefusesATooLongDirectoryAndAMissingOne) {
    int status = -1;
    // 3 + 46 = 49 characters, over the limit of 47.
    const std::string out = runConverter("C:\\" + std::string(46, 'X'), status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("too long"), std::string::npos);
    EXPECT_EQ(out.find("color-converted"), std::string::npos);

    // A directory that is not there is no directory without icons.
    ScratchDrive dir;
    EXPECT_EQ(runConverter(dir.dos("NOWHERE"), status), "");
    EXPECT_EQ(status, 1);
    // An existing directory without icons is a success with a total of 0, unlike the missing one
    // above, which prints no total and gives status 1.
    EXPECT_EQ(runConverter(dir.dos(""), status), "\n0 file(s) color-converted.\n");
    EXPECT_EQ(status, 0);
}

// A host path is taken as one, however long, by its DOS name.
TEST(Icnconv, AHostPathGoesByItsDosName) {
    ScratchDrive dir;
    const std::string folder = "icons of an old desk with a long name";
    std::filesystem::create_directories(dir.host(folder));
    dir.put(folder + "/OLD.ICN", uniform(1, 7));
    const std::string host = dir.host(folder).string();
    // Without a path beyond the limit the test would prove nothing about long host paths.
    ASSERT_GT(host.size(), IconConverter::directoryCapacity);
    int status = -1;
    EXPECT_EQ(runConverter(host, status), "OLD.ICN converted\n\n1 file(s) color-converted.\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.fileBytes(folder + "/OLD.ICN"), uniform(3, 8));
}

// The program itself: only its first argument counts, and it ends with status 0.
TEST(Icnconv, ProgramConvertsTheDirectoryGiven) {
    ScratchDrive dir;
    dir.put("OLD.ICN", uniform(1, 7));
    const std::string output = dir.host("out.txt").string();
    // The environment goes before the program so that the child sees the same scratch drive, and
    // the single quotes keep the shell from taking the backslashes. The shell creates out.txt in
    // the directory being converted, where its extension keeps it out of the count.
    const std::string command = dir.childEnvironment() + " '" + TOVANDEL_BIN_DIR +
                                "/icnconv' '" + dir.dos() +
                                "' 'C:\\IGNORED' > '" + output + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const Bytes text = dir.fileBytes("out.txt");
    EXPECT_EQ(std::string(text.begin(), text.end()),
              "OLD.ICN converted\n\n1 file(s) color-converted.\n");
    EXPECT_EQ(dir.fileBytes("OLD.ICN"), uniform(3, 8));
}

} // namespace

namespace {

// Read-only is the owner's write bit, whoever runs the converter: root, who
// passes every access check, leaves the icon alone as well.
TEST(Icnconv, LeavesAReadOnlyIconAloneWhoeverRunsIt) {
    ScratchDrive dir;
    dir.put("KEEP.ICN", uniform(1, 1));
    dir.put("OPEN.ICN", uniform(1, 1));
    // Set after the file is written. OPEN.ICN has the same bytes and stays writable, so the
    // permission alone explains why KEEP.ICN is neither changed nor reported.
    std::filesystem::permissions(dir.host("KEEP.ICN"), std::filesystem::perms(0444));
    int status = -1;
    EXPECT_EQ(runConverter(dir.dos(), status),
              "OPEN.ICN converted\n\n1 file(s) color-converted.\n");
    EXPECT_EQ(dir.fileBytes("KEEP.ICN"), uniform(1, 1));
    EXPECT_EQ(dir.fileBytes("OPEN.ICN"), uniform(3, 4));
}

} // namespace
