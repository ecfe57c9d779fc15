#pragma once
// Texts from one character set into another, through the C library's own
// converter (iconv), and the character set the user's terminal shows.

#include <string>

class HostText {
  public:
    // The character set of the locale the environment names (LC_ALL,
    // LC_CTYPE, LANG), whatever locale this program runs in: "UTF-8", or
    // "ANSI_X3.4-1968" (ASCII) for the C locale or a locale not installed.
    static const std::string& terminalCharset();
    // A text of a character set of one byte a character (`from`, such as
    // "CP437") in the set `to`; each character `to` lacks becomes
    // `fallback`. Every byte is taken as ASCII, and each other as the
    // fallback, when the converter knows one of the two sets not.
    static std::string fromSingleByte(const std::string& text, const char* from,
                                      const std::string& to, char fallback);
};
