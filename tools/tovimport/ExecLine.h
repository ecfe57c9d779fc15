#pragma once
// The Exec line of a desktop entry taken apart as desktop entries define it:
// arguments separated by blanks, double quotes around an argument that holds
// blanks or reserved characters, inside them a backslash before ", `, $ and
// \ ; the field codes that stand for files, URLs, the icon, the name and the
// entry's own file are dropped (a button starts the program without them),
// and %% is a plain %. Then the words are put together again as a command
// line for the shell, quoted so that the shell gives the program exactly
// these words.

#include <string>
#include <vector>

class ExecLine {
  public:
    // False for a line that cannot be taken apart (an open quote, a lone
    // backslash at the end of a quoted argument) or holds no program.
    static bool split(const std::string& exec, std::vector<std::string>& words);
    // The words as one shell command line.
    static std::string shellCommand(const std::vector<std::string>& words);
    static std::string shellQuoted(const std::string& word);
};
