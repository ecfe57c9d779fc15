/*
 * Checks the parser that turns the lines of an input script into commands for keys, text, pointer,
 * pad, waits and shots. Single lines go through parseLine to check the fields each command fills.
 * Whole scripts go through parse to check which lines are skipped, how the rest are numbered and
 * what is reported when a line is malformed. Error messages are compared word for word, so a
 * change of wording in the parser needs the same change here.
 */
#include "platform/host/ScriptParser.h"

#include <gtest/gtest.h>

namespace {
// Parses a line that must hold a command, which parseLine reports by returning 1. Each call starts
// from a new command, so modifiers set by one line cannot leak into the next check.
ScriptCommand one(const std::string& line) {
    ScriptCommand c;
    std::string error;
    EXPECT_EQ(ScriptParser::parseLine(line, c, error), 1) << line << ": " << error;
    return c;
}

TEST(ScriptParser, ReadsEveryCommand) {
    ScriptCommand c = one("key a");
    EXPECT_EQ(c.kind, ScriptCommand::Key);
    EXPECT_EQ(c.text, "a");
    EXPECT_FALSE(c.shift || c.ctrl || c.alt);

    // Blanks around the line are dropped, and the prefix becomes a flag, leaving only the key's
    // name in the text.
    c = one("  key Ctrl+Right   ");
    EXPECT_EQ(c.text, "Right");
    EXPECT_TRUE(c.ctrl);
    EXPECT_FALSE(c.shift || c.alt);

    c = one("key Shift+Tab");
    EXPECT_TRUE(c.shift);
    EXPECT_EQ(c.text, "Tab");

    c = one("key Alt+Shift+H");
    EXPECT_TRUE(c.alt && c.shift);
    EXPECT_EQ(c.text, "H");

    c = one("key +"); // a lone '+' is the character, not a prefix
    EXPECT_EQ(c.text, "+");

    // The text of type runs to the end of the line, so '#' is typed here, while after the number
    // in "wait 18 # one second" it starts a comment.
    c = one("type Hello, world! # not a comment");
    EXPECT_EQ(c.kind, ScriptCommand::Type);
    EXPECT_EQ(c.text, "Hello, world! # not a comment");

    // Only the first blank separates the verb from its text; the second is typed.
    c = one("type  two blanks");
    EXPECT_EQ(c.text, " two blanks");

    c = one("type x\r"); // scripts written with CR LF
    EXPECT_EQ(c.text, "x");

    const std::pair<const char*, ScriptCommand::Kind> points[] = {
        {"move", ScriptCommand::Move},
        {"press", ScriptCommand::Press},
        {"release", ScriptCommand::Release},
        {"click", ScriptCommand::Click}};
    for (const auto& [verb, kind] : points) {
        // 639 and 479 are the largest values allowed, the last column and row of the screen.
        c = one(std::string(verb) + " 639 479");
        EXPECT_EQ(c.kind, kind) << verb;
        EXPECT_EQ(c.x, 639);
        EXPECT_EQ(c.y, 479);
    }

    c = one("wait 18 # one second");
    EXPECT_EQ(c.kind, ScriptCommand::Wait);
    EXPECT_EQ(c.count, 18);

    c = one("pad leftshoulder");
    EXPECT_EQ(c.kind, ScriptCommand::Pad);
    EXPECT_EQ(c.text, "leftshoulder");

    c = one("padhold dpdown 20");
    EXPECT_EQ(c.kind, ScriptCommand::PadHold);
    EXPECT_EQ(c.text, "dpdown");
    EXPECT_EQ(c.count, 20);

    // Both ends of the signed 16-bit range must pass unchanged.
    c = one("stick -32768 32767");
    EXPECT_EQ(c.kind, ScriptCommand::Stick);
    EXPECT_EQ(c.x, -32768);
    EXPECT_EQ(c.y, 32767);

    // A file name may contain blanks, unlike a key or button name.
    c = one("shot out/desk one.png");
    EXPECT_EQ(c.kind, ScriptCommand::Shot);
    EXPECT_EQ(c.text, "out/desk one.png");
}

TEST(ScriptParser, SkipsBlankAndCommentLinesAndNumbersTheRest) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        ScriptParser::parse("# start\n\n   \nkey Esc # leave\r\n  # end\nwait 0", commands, error))
        << error;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "Esc");
    EXPECT_EQ(commands[0].line, 4);
    EXPECT_EQ(commands[1].kind, ScriptCommand::Wait);
    EXPECT_EQ(commands[1].line, 6);
}

TEST(ScriptParser, ReportsTheFirstMalformedLineByNumber) {
    // Many cases lie just past a limit: 640, 480 and 32768 are each one too many. A wait may be 0
    // but a padhold may not, and "Ctrl+" fails because no key follows the prefix, though a lone
    // "+" is a key. Numbers must fill their whole word, so "5x" is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "line 2: unknown command 'jump'"},
        {"key", "line 2: key needs one key name"},
        {"key Return", "line 2: unknown key 'Return'"},
        {"key Ctrl+", "line 2: unknown key 'Ctrl+'"},
        {"key a b", "line 2: key needs one key name"},
        {"type", "line 2: type needs text"},
        {"type ", "line 2: type needs text"},
        {"move 10", "line 2: move needs X (0-639) and Y (0-479)"},
        {"click 640 0", "line 2: click needs X (0-639) and Y (0-479)"},
        {"press -1 5", "line 2: press needs X (0-639) and Y (0-479)"},
        {"release 5 480", "line 2: release needs X (0-639) and Y (0-479)"},
        {"move 1 2 3", "line 2: move needs X (0-639) and Y (0-479)"},
        {"wait", "line 2: wait needs a number of ticks"},
        {"wait 5x", "line 2: wait needs a number of ticks"},
        {"wait -1", "line 2: wait needs a number of ticks"},
        {"shot", "line 2: shot needs a file name"},
        {"shot # nothing", "line 2: shot needs a file name"},
        {"pad", "line 2: pad needs one button name (a, b, x, y, start, dpup, ...)"},
        {"pad z", "line 2: pad needs one button name (a, b, x, y, start, dpup, ...)"},
        {"pad a b", "line 2: pad needs one button name (a, b, x, y, start, dpup, ...)"},
        {"padhold dpup", "line 2: padhold needs a button name and a number of ticks"},
        {"padhold up 5", "line 2: padhold needs a button name and a number of ticks"},
        {"padhold dpup 0", "line 2: padhold needs a button name and a number of ticks"},
        {"stick 0", "line 2: stick needs X and Y (-32768 to 32767)"},
        {"stick 32768 0", "line 2: stick needs X and Y (-32768 to 32767)"},
    };
    for (const auto& [line, message] : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(
            ScriptParser::parse(std::string("key a\n") + line + "\nkey b\n", commands, error))
            << line;
        EXPECT_EQ(error, message) << line;
    }
}
} // namespace
