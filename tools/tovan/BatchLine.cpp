/*
 * Sorts one line of a batch file into a kind and pulls out the pieces a caller acts on. parse
 * strips '@' and blanks, settles blank lines and labels itself, and passes the rest to
 * parseCommand, which tests the first word and hands ECHO and IF on to parseEcho and parseIf. The
 * helpers work on views into the caller's text, and pieces are copied into strings when stored.
 * expand is meant to run before parse, while split stands apart from both.
 */
#include "tools/tovan/BatchLine.h"

#include <cctype>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Takes the next blank-delimited word off the front of text.
std::string_view nextWord(std::string_view& text) {
    text = trimLeft(text);
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    std::string_view word = text.substr(0, end);
    // word still views the same characters after text has moved on. Skipping the blanks here lets
    // callers test the remainder with empty(): "echo  on" gives "echo" and leaves "on".
    text = trimLeft(text.substr(end));
    return word;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "cd\apps", "cd..": DOS takes these without a blank after the command word.
bool isGluedTo(std::string_view upperWord, std::string_view name, std::string_view glue) {
    return upperWord.size() > name.size() && upperWord.substr(0, name.size()) == name &&
           glue.find(upperWord[name.size()]) != std::string_view::npos;
}

} // namespace

BatchLine BatchLine::parse(std::string_view raw) {
    BatchLine result;
    std::string_view s = trimLeft(raw);
    while (!s.empty() && s.front() == '@') {
        result.silent = true;
        s = trimLeft(s.substr(1));
    }
    s = trim(s);
    result.line = std::string(s);
    if (s.empty()) return result;
    if (s.front() == ':') {
        std::string_view rest = s.substr(1);
        result.kind = Kind::Label;
        // Just the first word names the label, so ":end of file" is stored as "end".
        result.text = std::string(nextWord(rest));
        return result;
    }
    result.parseCommand(s);
    return result;
}

void BatchLine::parseCommand(std::string_view s) {
    std::string_view rest = s;
    word = std::string(nextWord(rest));
    arguments = std::string(rest);
    const std::string w = upper(word);
    if (w == "REM") {
        kind = Kind::Rem;
    } else if (w == "ECHO") {
        parseEcho(rest);
    } else if (isGluedTo(w, "ECHO", ".:")) {
        kind = Kind::Echo;
        // Cuts "echo" and the glue character from s rather than from w, which keeps the case and
        // the further words: "echo.Hi all" gives "Hi all".
        text = std::string(s.substr(5));
    } else if (w == "CD" || w == "CHDIR") {
        kind = Kind::Cd;
        text = arguments;
    } else if (isGluedTo(w, "CD", "\\/.") || isGluedTo(w, "CHDIR", "\\/.")) {
        kind = Kind::Cd;
        // Here the glue character stays, being part of the path: "cd\apps" gives "\apps" and
        // "chdir.." gives "..". The second letter tells the two command names apart.
        text = std::string(trim(s.substr(w[1] == 'D' ? 2 : 5)));
    } else if (w.size() == 2 && std::isalpha(static_cast<unsigned char>(w[0])) && w[1] == ':') {
        kind = Kind::Drive;
        drive = w[0] - 'A';
    } else if (w == "CALL") {
        kind = Kind::Call;
        text = arguments;
    } else if (w == "GOTO") {
        kind = Kind::Goto;
        std::string_view target = nextWord(rest);
        if (!target.empty() && target.front() == ':') target.remove_prefix(1);
        text = std::string(target);
    } else if (w == "IF") {
        parseIf(rest);
    } else {
        kind = Kind::Command;
        // Copies the member line, so parse has to fill it before calling parseCommand.
        text = line;
    }
}

void BatchLine::parseEcho(std::string_view after) {
    const std::string u = upper(after);
    if (after.empty())
        kind = Kind::EchoState;
    else if (u == "ON")
        kind = Kind::EchoOn;
    else if (u == "OFF")
        kind = Kind::EchoOff;
    else {
        kind = Kind::Echo;
        text = std::string(after);
    }
}

void BatchLine::parseIf(std::string_view rest) {
    // Set first so that the early returns below report a malformed line; the last statement alone
    // turns it into If. Fields filled before such a return keep their values.
    kind = Kind::Invalid;
    std::string_view probe = rest;
    if (upper(nextWord(probe)) == "NOT") {
        negate = true;
        rest = probe;
    }
    probe = rest;
    const std::string keyword = upper(nextWord(probe));
    if (keyword == "EXIST" || keyword == "ERRORLEVEL") {
        condition = keyword == "EXIST" ? Condition::Exist : Condition::ErrorLevel;
        left = std::string(nextWord(probe));
        if (left.empty() || (condition == Condition::ErrorLevel && !allDigits(left))) return;
    } else {
        // Finds the first "==" anywhere, even inside the command. For "a==b echo hi", left is "a",
        // right is "b" and text is "echo hi". In "a echo x==y" the left side would be "a echo x",
        // which the blank test below rejects.
        const std::size_t equals = rest.find("==");
        if (equals == std::string_view::npos) return;
        condition = Condition::Equal;
        std::string_view lhs = trim(rest.substr(0, equals));
        probe = rest.substr(equals + 2);
        right = std::string(nextWord(probe));
        if (lhs.empty() || right.empty()) return;
        for (char c : lhs)
            if (isBlank(c)) return;
        left = std::string(lhs);
    }
    text = std::string(trim(probe));
    if (!text.empty()) kind = Kind::If;
}

std::string BatchLine::expand(std::string_view line, const BatchParameters& parameters) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        // One pass, so inserted parameter text is not scanned again. With "a" as parameter 1,
        // "%1%%1%" becomes "a%1%": the pair "%%" is used up before the 1 after it is seen, and the
        // last '%' has no partner.
        if (c == '%' && next >= '0' && next <= '9') {
            out += parameters[static_cast<std::size_t>(next - '0')];
            ++i;
        } else if (c == '%' && next == '%') {
            out += '%';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<std::string> BatchLine::split(std::string_view text, bool batchDelimiters) {
    const std::string_view extra = batchDelimiters ? ",;=" : "";
    std::vector<std::string> words;
    std::string current;
    for (char c : text) {
        if (isBlank(c) || extra.find(c) != std::string_view::npos) {
            // Runs of delimiters yield no empty words.
            if (!current.empty()) words.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) words.push_back(current);
    return words;
}
