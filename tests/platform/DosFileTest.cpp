/*
 * Checks the file calls of the DOS layer from both sides: what they return to the caller and what
 * bytes or entries they leave in the host directory behind drive D:. Tests prepare host files
 * directly or write them through the layer, then read them back through the other side, which
 * shows where line ends are translated. The rest covers short writes, refused opens, the NUL
 * device, and removing and renaming.
 */
#include <gtest/gtest.h>

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"
#include "support/FaultyDisk.h"

#include <tuple>

#include <cstring>

namespace {

class DosFileTest : public ::testing::Test, protected ScratchDrive {};

// Reads to the end, which getChar reports as -1. The result stays an int until that test is done,
// since a char holding 0xFF could compare equal to -1.
std::string readAll(DosFile* file) {
    std::string text;
    for (int c = Dos::getChar(file); c != -1; c = Dos::getChar(file))
        text += static_cast<char>(c);
    return text;
}

TEST_F(DosFileTest, TextModeWritesCrLfAndReadsEitherLineEnd) {
    DosFile* out = Dos::open("D:\\LINES.TXT", "wt");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(Dos::putChar('a', out));
    EXPECT_TRUE(Dos::putChar('\n', out));
    // The count is of characters given, not bytes stored: these 4 go out as 6, each line feed
    // gaining a carriage return.
    EXPECT_EQ(Dos::write("\n-1\n", 4, out), 4u);
    EXPECT_TRUE(Dos::close(out));
    EXPECT_EQ(bytes("LINES.TXT"), "a\r\n\r\n-1\r\n");

    put("MIXED.TXT", "one\ntwo\r\nlone\rcr\r\n");
    for (const char* mode : {"rt", "r"}) {
        DosFile* in = Dos::open("D:\\MIXED.TXT", mode);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(readAll(in), "one\ntwo\nlone\rcr\n") << mode;
        EXPECT_TRUE(Dos::close(in));
    }
    DosFile* in = Dos::open("D:\\LINES.TXT", "rt");
    char buffer[16] = {};
    // The 9 bytes on disk come back as 6 characters, each CR LF read as one; the zeroed buffer
    // supplies the terminator for the comparison.
    EXPECT_EQ(Dos::read(buffer, sizeof buffer, in), 6u);
    EXPECT_STREQ(buffer, "a\n\n-1\n");
    EXPECT_TRUE(Dos::close(in));
}

// A text write cut short by a full disk counts the characters that went
// out whole: a line feed counts once both bytes of its CR LF are written.
TEST_F(DosFileTest, ATextWriteCutShortCountsWhatWentOutWhole) {
    FaultyDisk disk;
    for (const auto& [budget, count, written] :
         {std::tuple{2, 1u, "a\r"}, std::tuple{3, 2u, "a\r\n"}, std::tuple{5, 4u, "a\r\nbc"}}) {
        DosFile* out = Dos::open("D:\\CUT.TXT", "wt");
        ASSERT_NE(out, nullptr);
        // Armed only after the open, so the budget is spent by the write alone. The 5 characters
        // need 7 bytes: with 3 bytes, 'a', CR and LF go out and 2 characters count; with 2, the CR
        // stays behind uncounted.
        disk.arm(budget, FaultyDisk::Fault::NoSpace);
        EXPECT_EQ(Dos::write("a\nbc\n", 5, out), count) << budget;
        disk.arm(0, FaultyDisk::Fault::None);
        (void)Dos::close(out);
        EXPECT_EQ(bytes("CUT.TXT"), written) << budget;
    }
}

TEST_F(DosFileTest, BinaryModeKeepsBytesAndLengthCountsThem) {
    const char bytes[] = {'\r', '\n', '\0', '\x1a', '\n'};
    DosFile* out = Dos::open("D:\\RAW.BIN", "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Dos::write(bytes, sizeof bytes, out), sizeof bytes);
    EXPECT_EQ(Dos::length(out), 5);
    EXPECT_TRUE(Dos::close(out));

    DosFile* in = Dos::open("D:\\RAW.BIN", "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(Dos::getChar(in), '\r'); // length must not move the read position
    EXPECT_EQ(Dos::length(in), 5);
    char back[8] = {};
    // Eight bytes are asked for but one of the five has been read already, so the count is 4 and
    // the next getChar meets the end.
    EXPECT_EQ(Dos::read(back, sizeof back, in), 4u);
    EXPECT_EQ(std::memcmp(back, bytes + 1, 4), 0);
    EXPECT_EQ(Dos::getChar(in), -1);
    EXPECT_TRUE(Dos::close(in));
}

TEST_F(DosFileTest, AppendAddsToTheEndAndCreatesMissingFiles) {
    put("LOG.TXT", "old\r\n");
    for (const char* path : {"D:\\LOG.TXT", "D:\\NEW.LOG"}) {
        DosFile* out = Dos::open(path, "at");
        ASSERT_NE(out, nullptr) << path;
        EXPECT_TRUE(Dos::putChar('x', out));
        EXPECT_TRUE(Dos::putChar('\n', out));
        EXPECT_TRUE(Dos::close(out));
    }
    EXPECT_EQ(bytes("LOG.TXT"), "old\r\nx\r\n");
    EXPECT_EQ(bytes("NEW.LOG"), "x\r\n");
}

TEST_F(DosFileTest, OpenRefusesWhatDosRefuses) {
    makeDir("SUB");
    EXPECT_EQ(Dos::open("D:\\MISSING.TXT", "rt"), nullptr);
    EXPECT_EQ(Dos::open("D:\\NODIR\\NEW.TXT", "wt"), nullptr);
    EXPECT_EQ(Dos::open("D:\\SUB", "rb"), nullptr);
    EXPECT_EQ(Dos::open("D:\\sub", "r+b"), nullptr); // found in another case
    EXPECT_EQ(Dos::open("D:\\", "rb"), nullptr);
    EXPECT_EQ(Dos::open("D:\\NEW.TXT", "r+"), nullptr);
    EXPECT_EQ(Dos::open("D:\\NEW.TXT", "x"), nullptr);
    // Neither "r+" on a missing file nor the unknown mode "x" may leave a new file behind.
    EXPECT_FALSE(std::filesystem::exists(host("NEW.TXT")));
    EXPECT_FALSE(Dos::close(nullptr));
    EXPECT_EQ(Dos::getChar(nullptr), -1);
    EXPECT_EQ(Dos::length(nullptr), -1);
}

TEST_F(DosFileTest, NulExistsInEveryExistingDirectoryOnly) {
    makeDir("CONFIG");
    // The device is found in either case and with an extension, as long as its directory exists;
    // reading it ends at once.
    for (const char* path :
         {"D:\\CONFIG\\NUL", "D:\\config\\nul", "D:\\NUL", "D:\\CONFIG\\NUL.TXT"}) {
        DosFile* device = Dos::open(path, "rt");
        ASSERT_NE(device, nullptr) << path;
        EXPECT_EQ(Dos::getChar(device), -1);
        EXPECT_TRUE(Dos::close(device));
        EXPECT_TRUE(Dos::exists(path)) << path;
    }
    DosFile* sink = Dos::open("D:\\CONFIG\\NUL", "wb");
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(Dos::write("abc", 3, sink), 3u);
    EXPECT_TRUE(Dos::putChar('d', sink));
    EXPECT_TRUE(Dos::close(sink));
    // The writes were counted as done, yet no host file of that name was made to hold them.
    EXPECT_FALSE(std::filesystem::exists(host("CONFIG/NUL")));
    EXPECT_EQ(Dos::open("D:\\NOWHERE\\NUL", "rt"), nullptr);
    EXPECT_FALSE(Dos::exists("D:\\NOWHERE\\NUL"));
}

TEST_F(DosFileTest, RemoveAndRename) {
    put("A.TXT", "a");
    put("B.TXT", "b");
    makeDir("SUB");
    // Removing reports true when the name is already absent, even if its directory is too; true
    // therefore does not prove that a file was deleted.
    EXPECT_TRUE(Dos::remove("D:\\GONE.TXT"));
    EXPECT_TRUE(Dos::remove("D:\\NODIR\\GONE.TXT"));
    EXPECT_FALSE(Dos::remove("D:\\SUB"));
    EXPECT_TRUE(std::filesystem::exists(host("SUB")));

    EXPECT_FALSE(Dos::rename("D:\\A.TXT", "D:\\B.TXT")); // the target exists
    EXPECT_FALSE(Dos::rename("D:\\GONE.TXT", "D:\\C.TXT"));
    EXPECT_FALSE(Dos::rename("D:\\A.TXT", "C:\\tovandel-never.txt")); // not across drives
    // The refused renames above must leave A.TXT in place, or this one would have no source; it
    // also shows that a rename may change the directory within a drive.
    EXPECT_TRUE(Dos::rename("D:\\a.txt", "D:\\SUB\\C.TXT"));
    EXPECT_EQ(bytes("SUB/C.TXT"), "a");
    EXPECT_FALSE(Dos::exists("D:\\A.TXT"));

    EXPECT_TRUE(Dos::remove("D:\\b.txt"));
    EXPECT_FALSE(std::filesystem::exists(host("B.TXT")));
}

} // namespace
