#pragma once
// Texts for the desk's own fields: the desk shows the PC character set (code
// page 437), while names on this machine are UTF-8. What the character set
// lacks becomes '?'. (The way back, for the terminal, is TerminalText.)

#include <string>

class DeskText {
  public:
    static std::string fromUtf8(const std::string& text);
};
