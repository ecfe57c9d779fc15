#pragma once
// The letters of the PC character set's upper half that a stroked font,
// which has only the ASCII characters, can still write: a plain letter (or
// two, for the sharp s) with an accent drawn over or under it.

#include <string_view>

enum class Accent { None, Diaeresis, Acute, Grave, Circumflex, Ring, Tilde, Cedilla };

struct AccentedLetter {
    std::string_view letters; // empty: the character is not a letter written so
    Accent accent = Accent::None;

    static AccentedLetter of(unsigned char code);
};
