#pragma once
// The stored form of passwords, as page files and TB.GNF hold them: the text
// upper-cased (the letters of the whole character set), then every
// character moved on by its position plus a fixed offset along a ring: the
// printable ASCII characters along one, the upper half of the character set
// (accented letters and the like) along another. The stored form has the
// same length, never contains a blank, and so survives the text files
// unchanged.
//
// The ASCII ring has 69 places: a blank and the 68 printable characters
// that are their own upper case. A stored text never holds a blank, so the
// blank's place is written as the lower-case letter 'x' in the stored form.
// The upper ring holds the characters from 0x80 to 0xFE that are their own
// upper case.
//
// Stored forms made before the upper ring existed kept those characters as
// typed; they are still accepted (see sameStored).

#include <string>

class PasswordScramble {
  public:
    static constexpr int offset = 5;

    // The stored form of a typed password (upper-cased first).
    static std::string scramble(const std::string& plain);
    // The upper-case plain text of a stored form.
    static std::string unscramble(const std::string& stored);
    // A stored password against the stored form of what was typed, as the
    // desk compares them: without regard to the case of letters, and equal
    // too when the password was stored before the upper half was scrambled.
    static bool sameStored(const std::string& stored, const std::string& entered);
    // The form the earlier desk stored for the same text: the upper half
    // left as it was.
    static std::string earlierForm(const std::string& stored);
};
