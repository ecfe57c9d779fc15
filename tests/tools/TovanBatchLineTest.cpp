/*
 * Checks how one line of a batch file is taken apart: its kind, the text to act on, and the fields
 * that only some kinds fill, such as the drive or the two sides of a comparison. Parameter
 * expansion and word splitting are tested as separate calls on plain strings. Nothing is executed
 * here; the tests look only at returned values.
 */
#include "tools/tovan/BatchLine.h"

#include <gtest/gtest.h>

using Kind = BatchLine::Kind;

namespace {

// Rows leave out silent unless the line begins with @, which sets it and is not part of the text.
struct ParseCase {
    const char* line;
    Kind kind;
    const char* text; // the part the interpreter acts on
    bool silent = false;
};

} // namespace

TEST(TovanBatchLine, RecognisesEveryCommandForm) {
    // Near misses stand beside the real forms. "echo off now" is text to print, since only a lone
    // on or off switches, and "echo." prints an empty line where "echo" asks for the state. "cd\"
    // and "cd.." need no blank, yet "cdrom" is a program. Trailing blanks go, inner ones stay. An
    // if is invalid without a command, with a level that is no number, with nothing before == or
    // with two words there.
    const ParseCase cases[] = {
        {"", Kind::Empty, ""},
        {"   \t  ", Kind::Empty, ""},
        {"@", Kind::Empty, "", true},
        {"@echo off", Kind::EchoOff, "", true},
        {"ECHO ON   ", Kind::EchoOn, ""},
        {"echo", Kind::EchoState, ""},
        {"echo   ", Kind::EchoState, ""},
        {"echo Hello  world", Kind::Echo, "Hello  world"},
        {"echo off now", Kind::Echo, "off now"},
        {"echo.", Kind::Echo, ""},
        {"echo.Dot text", Kind::Echo, "Dot text"},
        {"rem anything %at all", Kind::Rem, ""},
        {"REM", Kind::Rem, ""},
        {":end", Kind::Label, "end"},
        {"  :Loop trailing words", Kind::Label, "Loop"},
        {"cd", Kind::Cd, ""},
        {"cd \\APPS\\WP", Kind::Cd, "\\APPS\\WP"},
        {"CHDIR d:\\games ", Kind::Cd, "d:\\games"},
        {"cd\\", Kind::Cd, "\\"},
        {"cd..", Kind::Cd, ".."},
        {"chdir\\x", Kind::Cd, "\\x"},
        {"call SETUP.BAT a b", Kind::Call, "SETUP.BAT a b"},
        {"goto :end", Kind::Goto, "end"},
        {"GOTO loop extra", Kind::Goto, "loop"},
        {"TOVAN.BAT V N 0 .", Kind::Command, "TOVAN.BAT V N 0 ."},
        {"vim notes.txt  ", Kind::Command, "vim notes.txt"},
        {"cdrom", Kind::Command, "cdrom"},
        {"echoes", Kind::Command, "echoes"},
        {"%", Kind::Command, "%"},
        {"if exist", Kind::Invalid, ""},
        {"if exist A.BAT", Kind::Invalid, ""},
        {"if errorlevel x echo no", Kind::Invalid, ""},
        {"if ==x echo no", Kind::Invalid, ""},
        {"if a b==c echo no", Kind::Invalid, ""},
        {"if not", Kind::Invalid, ""},
    };
    for (const ParseCase& c : cases) {
        // Names the input line in a failure, which the three checks below would not show by
        // themselves.
        SCOPED_TRACE(c.line);
        const BatchLine line = BatchLine::parse(c.line);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.silent, c.silent);
    }
}

TEST(TovanBatchLine, DriveChangeNamesTheDriveInEitherCase) {
    // Drives count from A as 0, so C is 2 and D is 3. A digit before the colon makes no drive, and
    // the line falls back to a command.
    EXPECT_EQ(BatchLine::parse("D:").drive, 3);
    EXPECT_EQ(BatchLine::parse("@c:  ").drive, 2);
    EXPECT_EQ(BatchLine::parse("c:").kind, Kind::Drive);
    EXPECT_EQ(BatchLine::parse("1:").kind, Kind::Command);
}

TEST(TovanBatchLine, CommandKeepsWordAndArgumentsApart) {
    const BatchLine line = BatchLine::parse("@TOVANDEL  V N 0 C:\\CFG\\  ");
    EXPECT_EQ(line.word, "TOVANDEL");
    EXPECT_EQ(line.arguments, "V N 0 C:\\CFG\\");
    // The whole line loses the @ and the trailing blanks but keeps the double blank after the
    // word; arguments starts behind that gap.
    EXPECT_EQ(line.line, "TOVANDEL  V N 0 C:\\CFG\\");
}

TEST(TovanBatchLine, IfTakesConditionNegationAndCommand) {
    // The command after the condition is kept as unparsed text, so "goto end" comes back whole.
    const BatchLine exist = BatchLine::parse("if exist APPBATCH.BAT APPBATCH");
    EXPECT_EQ(exist.kind, Kind::If);
    EXPECT_EQ(exist.condition, BatchLine::Condition::Exist);
    EXPECT_FALSE(exist.negate);
    EXPECT_EQ(exist.left, "APPBATCH.BAT");
    EXPECT_EQ(exist.text, "APPBATCH");

    // Keywords match in either case, while the file name is kept as written.
    const BatchLine notExist = BatchLine::parse("IF NOT EXIST c:\\x.txt echo missing file");
    EXPECT_TRUE(notExist.negate);
    EXPECT_EQ(notExist.left, "c:\\x.txt");
    EXPECT_EQ(notExist.text, "echo missing file");

    const BatchLine level = BatchLine::parse("if errorlevel 1 goto end");
    EXPECT_EQ(level.condition, BatchLine::Condition::ErrorLevel);
    EXPECT_EQ(level.left, "1");
    EXPECT_EQ(level.text, "goto end");

    const BatchLine equal = BatchLine::parse("if \"V\" == \"V\" echo same");
    EXPECT_EQ(equal.condition, BatchLine::Condition::Equal);
    // The quotes belong to the operands and are compared with them; the blanks around == are
    // dropped.
    EXPECT_EQ(equal.left, "\"V\"");
    EXPECT_EQ(equal.right, "\"V\"");
    EXPECT_EQ(equal.text, "echo same");
}

TEST(TovanBatchLine, ExpandsParametersAndLeavesOtherPercentSigns) {
    // Entries 3 to 8 stay unset and expand to nothing, so "%3 %4" leaves only the blank between
    // them. A percent sign before anything but a digit or another percent sign is kept, as in
    // "%Y". A doubled one is reduced first, so "%%1" gives "%1" and not the parameter.
    BatchParameters p;
    p[0] = "TOVAN";
    p[1] = "V";
    p[2] = "N";
    p[9] = "last";
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"TOVANDEL %1 %2 %3 %4", "TOVANDEL V N  "},
        {"%0:%9:%5.", "TOVAN:last:."},
        {"100%% sure", "100% sure"},
        {"%", "%"},
        {"ends in %", "ends in %"},
        {"date +%Y-%m", "date +%Y-%m"},
        {"%%1 stays", "%1 stays"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BatchLine::expand(c.in, p), c.out) << c.in;
}

TEST(TovanBatchLine, SplitsProgramAndBatchArguments) {
    using Words = std::vector<std::string>;
    // The parentheses around Words{...} are needed: the macro would otherwise split its arguments
    // at the commas inside the braces.
    EXPECT_EQ(BatchLine::split("  V  N\t0 . ", false), (Words{"V", "N", "0", "."}));
    EXPECT_EQ(BatchLine::split("a,b;c=d e", false), (Words{"a,b;c=d", "e"}));
    // With true, as opposed to false, commas, semicolons and equals signs part words as blanks do.
    EXPECT_EQ(BatchLine::split("a,b;c=d e", true), (Words{"a", "b", "c", "d", "e"}));
    // Blanks alone give no words, not one empty word.
    EXPECT_TRUE(BatchLine::split("   ", true).empty());
}
