#pragma once
// One line of a batch file, taken apart the way the command interpreter reads
// it. Parsing runs nothing, so every form a launch file or the wrapper can
// hold is checked here on its own.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// %0 to %9 of a running batch file; missing ones are empty.
using BatchParameters = std::array<std::string, 10>;

class BatchLine {
  public:
    // A DOS command line holds at most this many characters.
    static constexpr std::size_t maxLength = 127;

    enum class Kind {
        Empty,     // nothing to do (blank line, lone '@')
        Label,     // ":name"; text is the name
        Rem,       // comment
        EchoState, // "echo" alone: report whether echo is on
        EchoOn,
        EchoOff,
        Echo,    // print text ("echo." prints an empty line)
        Drive,   // "X:"; drive is 0 for A
        Cd,      // "cd" / "chdir"; text is the directory, empty to print it
        Call,    // text is the command to call
        Goto,    // text is the label
        If,      // see condition, negate, left, right, text (the command)
        Command, // anything else: word is the command word, text the whole line
        Invalid, // a malformed "if": "Syntax error"
    };

    enum class Condition { Exist, ErrorLevel, Equal };

    Kind kind = Kind::Empty;
    bool silent = false;   // line began with '@': not echoed
    std::string line;      // the line without '@' and surrounding blanks
    std::string word;      // command word as written
    std::string arguments; // what follows the command word, trimmed
    std::string text;
    int drive = -1;
    bool negate = false;
    Condition condition = Condition::Exist;
    std::string left;  // Exist: file; ErrorLevel: the number; Equal: left side
    std::string right; // Equal: right side

    // Takes a line apart; the line is expected to be expanded already.
    static BatchLine parse(std::string_view line);

    // Replaces %0 to %9 with the batch parameters and %% with %. Any other
    // '%' (a lone one, one at the end) stays as it is.
    static std::string expand(std::string_view line, const BatchParameters& parameters);

    // Splits a command tail into words at blanks; for batch parameters
    // (batchDelimiters) also at ',', ';' and '=', as DOS does.
    static std::vector<std::string> split(std::string_view text, bool batchDelimiters);

  private:
    void parseCommand(std::string_view rest);
    void parseEcho(std::string_view after);
    void parseIf(std::string_view rest);
};
