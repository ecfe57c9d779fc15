/*
 * Writes and reads the options file TB.GNF and compares it byte by byte or field by field. A
 * DeskConfig starts with defaults, read() replaces those the file has lines for, and write() puts
 * out the whole set. Since a field is known only by its line number, the tests watch above all
 * that no text can shift the lines after it.
 */
#include "core/DeskConfig.h"

#include "support/DeskFilesFixture.h"

#include <algorithm>

namespace {

class DeskConfigTest : public DeskFilesFixture {};

// Six option numbers come first, then six colours and the two blanker numbers, 14 lines in all.
// Title, password, picture file and blank minutes follow, then two empty lines, which makes 20.
const char* const defaultsFile =
    "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n6\r\n0\r\n4\r\n63\r\n63\r\n7\r\n0\r\n1\r\n"
    "Tovandel\r\n\r\n\r\n10\r\n\r\n\r\n";

TEST_F(DeskConfigTest, DefaultsAreWrittenLineByLine) {
    DeskConfig config;
    ASSERT_EQ(config.write("D:\\TB.GNF"), 1);
    EXPECT_EQ(bytes("TB.GNF"), defaultsFile);
}

TEST_F(DeskConfigTest, MissingFileLeavesDefaults) {
    DeskConfig config;
    EXPECT_EQ(config.read("D:\\TB.GNF"), 0);
    EXPECT_EQ(config.mainTitle(), "Tovandel");
    EXPECT_EQ(config.blankerOn(), 0);
    EXPECT_EQ(config.usageLog(), 1);
    EXPECT_EQ(config.arrangeIconsOption(), 1);
    EXPECT_EQ(config.blankMinutes(), "10");
}

TEST_F(DeskConfigTest, RoundTripKeepsEveryField) {
    DeskConfig out;
    // The values -32768 and 32767 are the ends of the 16-bit range, and both must survive the trip
    // through text.
    out.setConfigurationOptions(0, -1, 2, 0, -32768, 32767, "My Desk", "QRS", "C:\\PIC\\A.PCX");
    out.setColors(12, 1, 2, 3, 4, -5);
    out.setBlanker(1, 0, "45");
    ASSERT_EQ(out.write("D:\\TB.GNF"), 1);

    DeskConfig in;
    ASSERT_EQ(in.read("D:\\TB.GNF"), 1);
    // Both arrays follow the order of the lines in the file, so the field number in a failure is
    // also the line number in TB.GNF.
    const int expected[14] = {0, -1, 2, 0, -32768, 32767, 12, 1, 2, 3, 4, -5, 1, 0};
    const int got[14] = {in.stopButton(),      in.helperButton(), in.diskAccess(),
                         in.usageLog(),        in.cursorMark(),   in.arrangeIconsOption(),
                         in.backgroundColor(), in.textColor(),    in.barColor(),
                         in.titleColor(),      in.textBoxColor(), in.cursorColor(),
                         in.blankerOn(),       in.blankerMouse()};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(got[i], expected[i]) << "field " << i + 1;
    EXPECT_EQ(in.mainTitle(), "My Desk");
    EXPECT_EQ(in.deskPassword(), "QRS");
    EXPECT_EQ(in.pcxFile(), "C:\\PIC\\A.PCX");
    EXPECT_EQ(in.blankMinutes(), "45");
}

// The texts of TB.GNF each stay on their line whatever control characters
// they carry: the file is 20 lines, the fields after them where they were.
TEST_F(DeskConfigTest, ControlCharactersNeverShiftTheLinesAfterThem) {
    // Holds the 32 characters from 0 to 31, NUL, CR and LF among them. The title takes the first
    // 22 after its T, 23 characters in all, so it stays under its limit of 24 and nothing is cut.
    std::string controls;
    for (int c = 0; c < 32; ++c)
        controls += static_cast<char>(c);
    DeskConfig out;
    out.setConfigurationOptions(1, 1, 1, 1, 1, 1, "T" + controls.substr(0, 22), "\r\n",
                                "C:\\" + controls);
    out.setBlanker(1, 0, "\n9");
    ASSERT_EQ(out.write("D:\\TB.GNF"), 1);
    const std::string file = bytes("TB.GNF");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 20);
    EXPECT_EQ(std::count_if(file.begin(), file.end(),
                            [](char c) {
                                // Without the cast, a character above 127 would be negative where
                                // char is signed and would be counted as a control character.
                                return static_cast<unsigned char>(c) < 32 && c != '\r' && c != '\n';
                            }),
              0);
    DeskConfig in;
    ASSERT_EQ(in.read("D:\\TB.GNF"), 1);
    // Each control character turns into one blank, so the text keeps its length.
    EXPECT_EQ(in.mainTitle(), "T" + std::string(22, ' '));
    EXPECT_EQ(in.blankMinutes(), " 9");
    EXPECT_EQ(in.blankerOn(), 1);
}

TEST_F(DeskConfigTest, ShortFileKeepsDefaultsForLinesItLacks) {
    put("TB.GNF", "0\r\nzz\r\n1\r\n1\r\n1\r\n1\r\n12\r\n");
    DeskConfig config;
    ASSERT_EQ(config.read("D:\\TB.GNF"), 1);
    EXPECT_EQ(config.stopButton(), 0);
    EXPECT_EQ(config.helperButton(), 0); // not a number
    EXPECT_EQ(config.backgroundColor(), 12);
    EXPECT_EQ(config.barColor(), 4);
    EXPECT_EQ(config.blankerMouse(), 1);
    EXPECT_EQ(config.mainTitle(), "Tovandel");
    EXPECT_EQ(config.blankMinutes(), "10");
}

// The title keeps 24 characters, the password 10, the picture file 50 and the minutes 2, so 123
// becomes 12. The part cut off must not run on into the next field.
TEST_F(DeskConfigTest, OverlongTextsAreCutToTheirFields) {
    std::string file;
    for (int i = 0; i < 14; ++i)
        file += "1\r\n";
    file += std::string(30, 'T') + "\r\n" + std::string(15, 'P') + "\r\n" + std::string(60, 'X') +
            "\r\n123\r\n\r\n\r\n";
    put("TB.GNF", file);
    DeskConfig config;
    ASSERT_EQ(config.read("D:\\TB.GNF"), 1);
    EXPECT_EQ(config.mainTitle(), std::string(24, 'T'));
    EXPECT_EQ(config.deskPassword(), std::string(10, 'P'));
    EXPECT_EQ(config.pcxFile(), std::string(50, 'X'));
    EXPECT_EQ(config.blankMinutes(), "12");
}

// The option dialogs read, change their own group and write back.
TEST_F(DeskConfigTest, ColourSaveWithoutFileCreatesItWithDefaultsElsewhere) {
    DeskConfig config;
    EXPECT_FALSE(config.read("D:\\TB.GNF"));
    config.setColors(1, 2, 3, 4, 5, 6);
    ASSERT_EQ(config.write("D:\\TB.GNF"), 1);
    EXPECT_EQ(bytes("TB.GNF"),
              "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n0\r\n1\r\n"
              "Tovandel\r\n\r\n\r\n10\r\n\r\n\r\n");
}

} // namespace
