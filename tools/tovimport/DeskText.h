#pragma once
// Texts for the desk's own fields: the desk shows the PC character set (code
// page 437), while names on this machine are UTF-8. What the character set
// lacks becomes '?'.

#include <string>

class DeskText {
  public:
    static std::string fromUtf8(const std::string& text);
    // A desk text as the terminal shows it: in the character set of the
    // locale (UTF-8 mostly), what that set lacks as '?'.
    static std::string forTerminal(const std::string& text);
};
