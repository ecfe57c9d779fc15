#include "ui/PasswordScramble.h"

#include <string_view>

#include "platform/bios/CodePageLetters.h"

namespace {

// Places 1 to 68 of the ring of printable ASCII characters; place 0 is the
// blank in the plain form and 'x' in the stored form.
constexpr std::string_view symbols =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`{|}~";
constexpr int ringSize = static_cast<int>(symbols.size()) + 1;
constexpr char plainBlank = ' ';
constexpr char storedBlank = 'x';

// The second ring: the characters of the upper half of the character set a
// field takes (0x80 to 0xFE) that are their own upper case. A text is
// upper-cased before it is scrambled, so these are all it can hold there.
struct UpperRing {
    std::string chars;
    int place[256];
    UpperRing() {
        for (int& p : place)
            p = -1;
        for (int c = 0x80; c <= 0xFE; ++c) {
            const char ch = static_cast<char>(c);
            if (CodePageLetters::upper(ch) != ch) continue;
            place[c] = static_cast<int>(chars.size());
            chars += ch;
        }
    }
};

const UpperRing& upperRing() {
    static const UpperRing ring;
    return ring;
}

// -1 for a character that has no place on the ASCII ring.
int asciiPlace(char c, char blank) {
    if (c == blank) return 0;
    const auto at = symbols.find(CodePageLetters::upper(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

char asciiAt(int place, char blank) {
    return place == 0 ? blank : symbols[static_cast<std::size_t>(place - 1)];
}

int moved(int place, int size, std::size_t position, int direction) {
    const int step = static_cast<int>(position % static_cast<std::size_t>(size)) +
                     PasswordScramble::offset;
    return ((place + direction * step) % size + size) % size;
}

// Moves every character of the text by (position + offset) * direction
// along its ring: printable ASCII along the first, the upper half along the
// second when `upperHalf`. Anything else is left alone.
std::string turn(const std::string& text, int direction, char fromBlank, char toBlank,
                 bool upperHalf) {
    const UpperRing& ring = upperRing();
    const int upperSize = static_cast<int>(ring.chars.size());
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int ascii = asciiPlace(out[i], fromBlank);
        if (ascii >= 0) {
            out[i] = asciiAt(moved(ascii, ringSize, i, direction), toBlank);
            continue;
        }
        const int upper = ring.place[static_cast<unsigned char>(out[i])];
        if (upperHalf && upper >= 0)
            out[i] = ring.chars[static_cast<std::size_t>(moved(upper, upperSize, i, direction))];
    }
    return out;
}

} // namespace

std::string PasswordScramble::scramble(const std::string& plain) {
    return turn(CodePageLetters::upper(plain), 1, plainBlank, storedBlank, true);
}

std::string PasswordScramble::unscramble(const std::string& stored) {
    return turn(stored, -1, storedBlank, plainBlank, true);
}

std::string PasswordScramble::earlierForm(const std::string& stored) {
    const std::string plain = unscramble(stored);
    return turn(plain, 1, plainBlank, storedBlank, false);
}

bool PasswordScramble::sameStored(const std::string& stored, const std::string& entered) {
    return CodePageLetters::sameIgnoringCase(stored, entered) ||
           CodePageLetters::sameIgnoringCase(stored, earlierForm(entered));
}
