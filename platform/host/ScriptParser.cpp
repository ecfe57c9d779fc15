/*
 * Turns script text into a list of checked commands, stopping at the first line that is wrong.
 * Each line is routed by its first word: `type` lines go to their own parser with the raw text,
 * the others are cut at a comment, split into words and passed to the parser of that verb. The
 * line parsers share one convention: 1 for a command, 0 for nothing to do, -1 with the error
 * filled in. Range and name checks happen here, so a bad line is found before the first command
 * runs.
 */
#include "platform/host/ScriptParser.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {
std::string trim(const std::string& s) {
    std::size_t first = s.find_first_not_of(" \t\r");
    // Without this a line of blanks would reach substr with npos as its start, which throws.
    if (first == std::string::npos) return {};
    std::size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Cuts a trailing comment: a '#' at the start or after a blank.
std::string withoutComment(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

// Splits at white space, so the '\r' of a CRLF line never sticks to the last word.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The whole word must be a decimal number: "12x" stops at the x and is refused, as are "+5", an
// empty word and a value too large for long. `value` may already be overwritten when the range
// check fails, so use it only after true.
bool number(const std::string& s, long low, long high, long& value) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && ptr == end && value >= low && value <= high;
}

bool padButton(const std::string& name) {
    return SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

// Bytes above 0x7F fail whether char is signed (negative, below 0x20) or unsigned (above 0x7E), so
// UTF-8 text is refused.
bool printable(char c) {
    return c >= 0x20 && c <= 0x7E;
}

bool parseKey(const std::string& spec, ScriptCommand& c, std::string& error) {
    std::string rest = spec;
    for (;;) {
        // The size test is strict so that something remains after the prefix: "Ctrl+Shift+F5"
        // loses 5 characters, then 6, and leaves "F5", while a bare "Shift+" stays whole and is
        // refused below. "Ctrl++" leaves the key "+".
        if (rest.size() > 6 && rest.compare(0, 6, "Shift+") == 0) {
            c.shift = true;
            rest.erase(0, 6);
        } else if (rest.size() > 5 && rest.compare(0, 5, "Ctrl+") == 0) {
            c.ctrl = true;
            rest.erase(0, 5);
        } else if (rest.size() > 4 && rest.compare(0, 4, "Alt+") == 0) {
            c.alt = true;
            rest.erase(0, 4);
        } else {
            break;
        }
    }
    const auto& names = ScriptParser::keyNames();
    bool known = (rest.size() == 1 && printable(rest[0]) && rest[0] != ' ') ||
                 std::find(names.begin(), names.end(), rest) != names.end();
    if (!known) {
        error = "unknown key '" + spec + "'";
        return false;
    }
    c.text = rest;
    return true;
}

bool parsePoint(const std::vector<std::string>& w, ScriptCommand& c, std::string& error) {
    long x = 0, y = 0;
    if (w.size() != 3 || !number(w[1], 0, ScriptParser::maxX, x) ||
        !number(w[2], 0, ScriptParser::maxY, y)) {
        // Four verbs share this check, so the message takes its name from w[0]. The ranges are
        // written out and must follow maxX and maxY.
        error = w[0] + " needs X (0-639) and Y (0-479)";
        return false;
    }
    c.x = static_cast<int>(x);
    c.y = static_cast<int>(y);
    return true;
}

// The game controller's commands: pad, padhold and stick.
int parsePadCommand(const std::vector<std::string>& w, ScriptCommand& c, std::string& error) {
    const std::string& verb = w[0];
    if (verb == "pad") {
        c.kind = ScriptCommand::Pad;
        if (w.size() != 2 || !padButton(w[1])) {
            error = "pad needs one button name (a, b, x, y, start, dpup, ...)";
            return -1;
        }
        c.text = w[1];
        return 1;
    }
    if (verb == "padhold") {
        c.kind = ScriptCommand::PadHold;
        // At least one tick here, while `wait` accepts 0.
        if (w.size() != 3 || !padButton(w[1]) || !number(w[2], 1, ScriptParser::maxWait, c.count)) {
            error = "padhold needs a button name and a number of ticks";
            return -1;
        }
        c.text = w[1];
        return 1;
    }
    // Reached for whatever is neither pad nor padhold; the caller passes just the three pad verbs.
    c.kind = ScriptCommand::Stick;
    long x = 0, y = 0;
    if (w.size() != 3 || !number(w[1], -32768, 32767, x) || !number(w[2], -32768, 32767, y)) {
        error = "stick needs X and Y (-32768 to 32767)";
        return -1;
    }
    c.x = static_cast<int>(x);
    c.y = static_cast<int>(y);
    return 1;
}

// shot FILE: the rest of the line, blanks inside kept.
int parseShot(const std::string& line, ScriptCommand& c, std::string& error) {
    c.kind = ScriptCommand::Shot;
    // Works on the raw line, since splitting into words would lose the blanks in a name: "shot my
    // pic.png # x" gives "my pic.png". The 4 dropped next are the letters of the verb.
    std::string file = trim(withoutComment(line));
    file = trim(file.substr(4));
    if (file.empty()) {
        error = "shot needs a file name";
        return -1;
    }
    c.text = file;
    return 1;
}

int parseCommand(const std::string& line, ScriptCommand& c, std::string& error) {
    std::vector<std::string> w = words(withoutComment(line));
    if (w.empty()) return 0;
    const std::string& verb = w[0];
    if (verb == "key") {
        if (w.size() != 2) {
            error = "key needs one key name";
            return -1;
        }
        c.kind = ScriptCommand::Key;
        return parseKey(w[1], c, error) ? 1 : -1;
    }
    if (verb == "move" || verb == "press" || verb == "release" || verb == "click") {
        c.kind = verb == "move"    ? ScriptCommand::Move
                 : verb == "press" ? ScriptCommand::Press
                 : verb == "click" ? ScriptCommand::Click
                                   : ScriptCommand::Release;
        return parsePoint(w, c, error) ? 1 : -1;
    }
    if (verb == "wait") {
        c.kind = ScriptCommand::Wait;
        if (w.size() != 2 || !number(w[1], 0, ScriptParser::maxWait, c.count)) {
            error = "wait needs a number of ticks";
            return -1;
        }
        return 1;
    }
    if (verb == "pad" || verb == "padhold" || verb == "stick") return parsePadCommand(w, c, error);
    if (verb == "shot") return parseShot(line, c, error);
    error = "unknown command '" + verb + "'";
    return -1;
}

// `type` takes the rest of the line after the single blank behind it.
int parseType(const std::string& line, ScriptCommand& c, std::string& error) {
    // parseLine has already found `type` as the first word, so a non-blank character exists and
    // start + 4 lies within the line.
    std::size_t start = line.find_first_not_of(" \t");
    std::string text = line.substr(start + 4);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Needs the separating blank and at least one character more. Further blanks are text: "type"
    // followed by two blanks types one space.
    if (text.empty() || (text[0] != ' ' && text[0] != '\t') || text.size() < 2) {
        error = "type needs text";
        return -1;
    }
    text.erase(0, 1);
    for (char ch : text) {
        if (!printable(ch)) {
            error = "type text holds a character no key types";
            return -1;
        }
    }
    c.kind = ScriptCommand::Type;
    c.text = text;
    return 1;
}
} // namespace

int ScriptParser::parseLine(const std::string& line, ScriptCommand& command, std::string& error) {
    // A reused command must not keep old modifiers, since parseKey sets the flags but never clears
    // them.
    command = ScriptCommand{};
    std::string t = trim(line);
    if (t.empty() || t[0] == '#') return 0;
    // Tested before parseCommand, which would cut the text at a '#'. The bare word is included so
    // that it gets the message about missing text.
    if (t == "type" || t.compare(0, 5, "type ") == 0 || t.compare(0, 5, "type\t") == 0)
        return parseType(line, command, error);
    return parseCommand(line, command, error);
}

bool ScriptParser::parse(const std::string& script, std::vector<ScriptCommand>& commands,
                         std::string& error) {
    std::istringstream in(script);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number matches the line in the script.
        ++number;
        ScriptCommand command;
        std::string why;
        int result = parseLine(line, command, why);
        if (result < 0) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        if (result == 0) continue;
        command.line = number;
        // Appends without clearing, so after a failure the commands before the bad line are still
        // in the vector.
        commands.push_back(command);
    }
    return true;
}

// Built at the first call and kept for the rest of the run, so the reference stays valid. parseKey
// compares exactly, so "enter" is not "Enter".
const std::vector<std::string>& ScriptParser::keyNames() {
    static const std::vector<std::string> names{
        "Enter", "Esc",  "Tab", "Backspace", "Space", "Up",  "Down", "Left", "Right",
        "PgUp",  "PgDn", "Del", "Home",      "End",   "Ins", "F1",   "F2",   "F3",
        "F4",    "F5",   "F6",  "F7",        "F8",    "F9",  "F10"};
    return names;
}
