/*
 * Exercises the line reader and writer, the number conversion and the replacing of a file through
 * DeskConfig. One TextFile object holds the last line read and the end mark, while the open file
 * is passed to each call. An empty line and the end of the file both read as an empty string, so
 * atEnd() is needed to tell them apart. The replacement tests list the directory to see that
 * neither success nor failure leaves a second file.
 */
#include "core/TextFile.h"

#include "core/DeskConfig.h"
#include "support/DeskFilesFixture.h"
#include "support/FaultyDisk.h"

#include <unistd.h>

#include <vector>

namespace {

class TextFileTest : public DeskFilesFixture {
  protected:
    // Reads the directory on the host itself, so a leftover under whatever name shows up. The
    // order of the entries is not fixed; comparing with a single name does not depend on it.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(root()))
            out.push_back(e.path().filename().string());
        return out;
    }
};

TEST_F(TextFileTest, WritesCrLfLinesAndReadsThemBack) {
    TextFile text;
    DosFile* out = TextFile::openWrite("D:\\T.TXT");
    ASSERT_NE(out, nullptr);
    text.writeLine("", out);
    text.writeLine("-1", out);
    EXPECT_TRUE(TextFile::close(out));
    EXPECT_EQ(bytes("T.TXT"), "\r\n-1\r\n");

    DosFile* in = TextFile::openRead("D:\\T.TXT");
    ASSERT_NE(in, nullptr);
    EXPECT_STREQ(text.readLine(in), "");
    // The end mark is set only by a read that finds nothing more, not by reading the last line.
    EXPECT_FALSE(text.atEnd());
    EXPECT_STREQ(text.readLine(in), "-1");
    EXPECT_STREQ(text.readLine(in), "");
    EXPECT_TRUE(text.atEnd());
    EXPECT_TRUE(TextFile::close(in));
}

TEST_F(TextFileTest, ReadsLfOnlyLinesLastLineWithoutEndAndStopsAtEnd) {
    put("LF.TXT", "one\ntwo\nlast");
    TextFile text;
    DosFile* in = TextFile::openRead("D:\\LF.TXT");
    ASSERT_NE(in, nullptr);
    EXPECT_STREQ(text.readLine(in), "one");
    EXPECT_STREQ(text.readLine(in), "two");
    EXPECT_STREQ(text.readLine(in), "last");
    EXPECT_FALSE(text.atEnd());
    // Reading on past the end must stay harmless and give the same answer each time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(text.readLine(in), "");
        EXPECT_TRUE(text.atEnd());
    }
    EXPECT_TRUE(TextFile::close(in));
}

TEST_F(TextFileTest, OverlongLineKeeps79CharactersAndDropsTheRest) {
    // The rest of the long line is skipped, so the next read starts at the following line and not
    // at OVERFLOW-PART.
    const std::string longLine(79, 'a');
    put("LONG.TXT", longLine + "OVERFLOW-PART\r\nnext\r\n");
    TextFile text;
    DosFile* in = TextFile::openRead("D:\\LONG.TXT");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(std::string(text.readLine(in)), longLine);
    EXPECT_STREQ(text.readLine(in), "next");
    EXPECT_TRUE(TextFile::close(in));
}

// Lines are read whole; they must come out as reading the file a character
// at a time gives them: CR LF folded, a lone CR kept, the first 4096
// characters of a long line kept and the rest skipped.
TEST_F(TextFileTest, LinesReadWholeMatchReadingACharacterAtATime) {
    const std::string many(4096, 'm');
    // The long lines lie at 4095, 4096 and 4097 characters and well beyond, around the limit where
    // keeping turns into skipping. The explicit length 7 keeps the NUL inside the literal and
    // takes in its closing one, so that case ends with a line of c and a NUL.
    const std::string contents[] = {
        "a\r\nb\rc\r\n\r\n\n",
        "x\r",
        "\r\r\n\r",
        "no end",
        "",
        std::string("a\0b\r\nc", 7),
        many.substr(1) + "\r\nnext",
        many + "\r\nnext\r\n",
        many + "c\r\nnext",
        many + "\rx\nnext",
        many + std::string(900, 'd') + "\r\n\r\n",
    };
    for (const std::string& content : contents) {
        put("LINES.TXT", content);
        // The reference: the characters one by one, up to each line feed.
        std::vector<std::string> expected;
        DosFile* one = TextFile::openRead("D:\\LINES.TXT");
        ASSERT_NE(one, nullptr);
        // A line is begun only once a character has been read, so a line feed at the very end adds
        // no empty line. After a last line without an end, getChar is called once more and must
        // give -1 again.
        for (int c = Dos::getChar(one); c != -1; c = Dos::getChar(one)) {
            std::string line;
            // Characters over the capacity are still read, only not kept, so that the loop reaches
            // the line feed.
            for (; c != -1 && c != '\n'; c = Dos::getChar(one))
                if (line.size() < TextFile::fullLineCapacity) line += static_cast<char>(c);
            expected.push_back(line);
        }
        EXPECT_TRUE(TextFile::close(one));

        TextFile text;
        DosFile* in = TextFile::openRead("D:\\LINES.TXT");
        ASSERT_NE(in, nullptr);
        for (const std::string& line : expected) {
            const std::string shown = text.readLine(in);
            EXPECT_FALSE(text.atEnd()) << content.size();
            EXPECT_EQ(text.fullLine(), line) << content.size();
            // Going through c_str() cuts the expected text at its first NUL, as the returned C
            // string is cut. For a line of a, NUL and b the short form is just a, while fullLine()
            // has all three characters.
            EXPECT_EQ(shown, std::string(line.substr(0, TextFile::lineCapacity).c_str()));
        }
        EXPECT_STREQ(text.readLine(in), "");
        EXPECT_TRUE(text.atEnd()) << content.size();
        EXPECT_TRUE(TextFile::close(in));
    }
}

// Removing a file that is not there counts as success, and opening one for appending creates it.
TEST_F(TextFileTest, MissingFilesFailQuietly) {
    EXPECT_EQ(TextFile::openRead("D:\\NONE.TXT"), nullptr);
    EXPECT_TRUE(TextFile::remove("D:\\NONE.TXT"));
    DosFile* app = TextFile::openAppend("D:\\NEW.TXT");
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(TextFile::close(app));
    EXPECT_TRUE(exists("NEW.TXT"));
}

// Conversion skips leading blanks and stops at the first character that is no digit, so 42x9 gives
// 42. A value too large for 16 bits wraps: 70000 - 65536 = 4464.
TEST(TextFileNumbers, DecimalConversion) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12", 12},   {"  -7", -7}, {"+3", 3},       {"abc", 0},        {"", 0},
                 {"42x9", 42}, {"-", 0},     {"70000", 4464}, {"-32768", -32768}};
    for (const Case& c : cases)
        EXPECT_EQ(TextFile::toInt16(c.text), c.value) << c.text;
    EXPECT_EQ(TextFile::toInt32("108108"), 108108);
    EXPECT_EQ(TextFile::toInt32("-826034829"), -826034829);
}

// A replacement that cannot be written must leave the old file as it was.
TEST_F(TextFileTest, FailedReplacementKeepsTheOldFile) {
    put("TB.GNF", "old contents\r\n");
    // The disk full after a few bytes of the new content.
    FaultyDisk disk;
    disk.arm(8, FaultyDisk::Fault::NoSpace);
    DeskConfig config;
    EXPECT_EQ(config.write("D:\\TB.GNF"), 0);
    // The fault is lifted before the checks, so that they read the directory from a working disk.
    disk.arm(0, FaultyDisk::Fault::None);
    EXPECT_EQ(bytes("TB.GNF"), "old contents\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"TB.GNF"});
}

TEST_F(TextFileTest, ReplacementLeavesNoScratchFileBehind) {
    put("TB.GNF", "old contents\r\n");
    DeskConfig config;
    EXPECT_EQ(config.write("D:\\TB.GNF"), 1);
    // The new content only has to differ here; without this check, a write that did nothing but
    // report success would pass.
    EXPECT_NE(bytes("TB.GNF"), "old contents\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"TB.GNF"});
}

} // namespace
