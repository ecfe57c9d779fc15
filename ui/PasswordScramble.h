#pragma once
// The stored form of passwords, as page files and TB.GNF hold them: the text
// upper-cased, then every character moved on by its position plus a fixed
// offset along a ring of printable characters. The stored form has the same
// length, never contains a blank, and so survives the text files unchanged.
//
// The ring has 69 places: a blank and the 68 printable characters that are
// their own upper case. A stored text never holds a blank, so the blank's
// place is written as the lower-case letter 'x' in the stored form.

#include <string>

class PasswordScramble {
  public:
    static constexpr int offset = 5;

    // The stored form of a typed password (upper-cased first).
    static std::string scramble(const std::string& plain);
    // The upper-case plain text of a stored form.
    static std::string unscramble(const std::string& stored);
    // Stored forms compared as the desk compares them: a to z equal A to Z.
    static bool sameStored(const std::string& a, const std::string& b);
};
