#pragma once
// The letters of the PC character set beyond ASCII: which codes are the
// upper and lower case of one letter (ä and Ä, ç and Ç, σ and Σ), and the
// plain form a search compares (Müller as muller, Straße as strasse). A
// lower-case letter whose capital the code page lacks (á, ê, ÿ) is its own
// upper case.

#include <string>

class CodePageLetters {
  public:
    static char upper(char c);
    static char lower(char c);
    static std::string upper(std::string text);

    // Equal but for the case of the code page's letters.
    static bool sameIgnoringCase(const std::string& a, const std::string& b);

    // The text in lower case with the accents taken off and the letters that
    // stand for two written as two (ß as ss, æ as ae): what a search for
    // letters of any language compares.
    static std::string searchForm(const std::string& text);
    // The search form of one code: one or two characters.
    static const std::string& searchForm(char c);
};
