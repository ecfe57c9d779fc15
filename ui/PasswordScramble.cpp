#include "ui/PasswordScramble.h"

#include <string_view>

namespace {

// Places 1 to 68 of the ring in both forms; place 0 is the blank in the plain
// form and 'x' in the stored form.
constexpr std::string_view symbols =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`{|}~";
constexpr int ringSize = static_cast<int>(symbols.size()) + 1;
constexpr char plainBlank = ' ';
constexpr char storedBlank = 'x';

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// -1 for a character that has no place on the ring.
int placeOf(char c, char blank) {
    if (c == blank) return 0;
    const auto at = symbols.find(upper(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

char charAt(int place, char blank) {
    return place == 0 ? blank : symbols[static_cast<std::size_t>(place - 1)];
}

// Moves every character of the text by (position + offset) * direction along
// the ring; characters that are not on it are left alone.
std::string turn(const std::string& text, int direction, char fromBlank, char toBlank) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int place = placeOf(out[i], fromBlank);
        if (place < 0) continue;
        const int step = static_cast<int>(i % ringSize) + PasswordScramble::offset;
        const int moved = ((place + direction * step) % ringSize + ringSize) % ringSize;
        out[i] = charAt(moved, toBlank);
    }
    return out;
}

} // namespace

std::string PasswordScramble::scramble(const std::string& plain) {
    return turn(plain, 1, plainBlank, storedBlank);
}

std::string PasswordScramble::unscramble(const std::string& stored) {
    return turn(stored, -1, storedBlank, plainBlank);
}

bool PasswordScramble::sameStored(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}
