#pragma once
// Texts of the desk as the terminal shows them. The desk keeps its texts
// (titles, DOS names and paths, batch files) in the PC character set, code
// page 437; a terminal shows the character set of its locale, UTF-8 mostly.
// Every command prints a stored text through here. What the terminal's set
// lacks becomes '?', so a plain C locale shows ASCII with '?' in the place
// of each letter it has not. A host path or a word the user typed is in the
// terminal's set already and is printed as it is.

#include <string>

class TerminalText {
  public:
    static std::string of(const std::string& deskText);
    // The terminal's character set, from the locale the environment names
    // (LC_ALL, LC_CTYPE, LANG), whatever the locale this program runs in:
    // tovan and icnconv keep the C locale, in which the DOS layer folds the
    // case of names.
    static const std::string& charset();
};
