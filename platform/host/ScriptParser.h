#pragma once
// Reads the scripts of the scripted host: one command a line.
//
//   key NAME        press and release a key: a character, or Enter, Esc,
//                   Tab, Backspace, Space, Up, Down, Left, Right, PgUp, PgDn,
//                   Del, Home, End, Ins, F1 to F10; optionally prefixed by
//                   Shift+, Ctrl+ and Alt+ (in any combination)
//   type TEXT       the rest of the line, character by character
//   move X Y        the pointer to a screen point
//   press X Y       move there, left button down
//   release X Y     move there, left button up
//   click X Y       move, press, release
//   wait N          N clock ticks pass (one per main-loop pass)
//   shot FILE       save the screen as a PNG file
//   pad NAME        press and release a button of a game pad that the host
//                   attaches (a virtual one of SDL's, through SDL's own
//                   mapping): a, b, x, y, back, guide, start, leftstick,
//                   rightstick, leftshoulder, rightshoulder, dpup, dpdown,
//                   dpleft, dpright
//   padhold NAME N  hold that pad button down while N clock ticks pass,
//                   then let it go (a held direction repeats)
//   stick X Y       put the pad's left stick at X and Y (-32768 to 32767,
//                   0 0 the centre); it stays there until the next stick
//
// A line whose first non-blank character is '#' is a comment, and so is the
// rest of any line from a '#' that follows a blank, except in `type`, whose
// text is taken as it stands.

#include <string>
#include <vector>

struct ScriptCommand {
    enum Kind { Key, Type, Move, Press, Release, Click, Wait, Shot, Pad, PadHold, Stick };
    Kind kind = Key;
    int line = 0;     // 1-based line number in the script
    // Key: key name; Type: the text; Shot: the file name; Pad, PadHold: the button
    std::string text;
    bool shift = false, ctrl = false, alt = false; // Key only
    int x = 0, y = 0;                              // Move, Press, Release, Click, Stick
    long count = 0;                                // Wait, PadHold
};

class ScriptParser {
  public:
    static constexpr int maxX = 639;
    static constexpr int maxY = 479;
    static constexpr long maxWait = 100000000;

    // Parses a whole script. On the first malformed line returns false with
    // error = "line N: what is wrong".
    static bool parse(const std::string& script, std::vector<ScriptCommand>& commands,
                      std::string& error);
    // Parses one line. Returns 1 with a command, 0 for a blank or comment
    // line, -1 with error set (without the line number).
    static int parseLine(const std::string& line, ScriptCommand& command, std::string& error);
    // The key names besides single characters.
    static const std::vector<std::string>& keyNames();
};
