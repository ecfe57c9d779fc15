/*
 * Changes case and builds search forms for code page 437 by table lookup. The case tables are made
 * at compile time by going from each code to Unicode, finding the capital there and going back to
 * a code. The search forms are built from them on first use, with accented letters replaced by
 * plain ones, and the text functions apply these lookups character by character.
 */
#include "platform/bios/CodePageLetters.h"

#include <array>
#include <cstdint>

#include "platform/bios/CodePage437.h"

namespace {

using Table = std::array<unsigned char, 256>;

// The capital of a Unicode small letter of the Latin-1 and Greek blocks the
// code page draws from; 0 when there is none.
constexpr char32_t capitalOf(char32_t u) {
    if (u >= U'a' && u <= U'z') return u - 0x20;
    // In these blocks a capital lies 0x20 below its small letter, as 0xE4 (ä) and 0xC4 (Ä). 0xF7
    // is the division sign, not a letter, and 0xFF (ÿ) is left out because its capital lies
    // outside the block.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return u - 0x20;
    // 0x3C2 is the final sigma, which has no capital of its own at that distance.
    if (u >= 0x3B1 && u <= 0x3C9 && u != 0x3C2) return u - 0x20;
    return 0;
}

struct CaseTables {
    Table upper{}, lower{};
};

constexpr CaseTables makeCaseTables() {
    CaseTables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
        t.lower[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    }
    // This needs a loop of its own after the identity fill: ä is code 0x84 and Ä 0x8E, so in a
    // single loop the fill for 0x8E would overwrite the lower entry just set from 0x84.
    for (int c = 0; c < 256; ++c) {
        const char32_t capital = capitalOf(CodePage437::unicode[static_cast<std::size_t>(c)]);
        const int code = capital == 0 ? -1 : CodePage437::codeOf(capital);
        // Without a capital in the code page both entries stay as filled, so the character maps to
        // itself.
        if (code < 0) continue;
        t.upper[static_cast<std::size_t>(c)] = static_cast<unsigned char>(code);
        t.lower[static_cast<std::size_t>(code)] = static_cast<unsigned char>(c);
    }
    return t;
}

constexpr CaseTables caseTables = makeCaseTables();

// The plain letters of a Latin-1 letter: its base letter in lower case, or
// two for the letters written as two. Empty for anything else.
const char* plainLatin(char32_t u) {
    // Capitals and small letters share a result already in lower case, so no case change is needed
    // afterwards. The ordinal signs 0xAA and 0xBA count as a and o.
    switch (u) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: case 0xC5:
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: case 0xAA:
        return "a";
    case 0xC6: case 0xE6:
        return "ae";
    case 0xC7: case 0xE7:
        return "c";
    case 0xC8: case 0xC9: case 0xCA: case 0xCB: case 0xE8: case 0xE9: case 0xEA: case 0xEB:
        return "e";
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: case 0xEC: case 0xED: case 0xEE: case 0xEF:
        return "i";
    case 0xD1: case 0xF1:
        return "n";
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: case 0xD8:
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: case 0xF8: case 0xBA:
        return "o";
    case 0xD9: case 0xDA: case 0xDB: case 0xDC: case 0xF9: case 0xFA: case 0xFB: case 0xFC:
        return "u";
    case 0xDD: case 0xFD: case 0xFF:
        return "y";
    case 0xDF:
        return "ss";
    case 0x192:
        return "f";
    default:
        return "";
    }
}

std::array<std::string, 256> makeSearchForms() {
    std::array<std::string, 256> forms;
    for (int c = 0; c < 256; ++c) {
        const char32_t u = CodePage437::unicode[static_cast<std::size_t>(c)];
        const std::string plain = plainLatin(u);
        // Whatever has no plain Latin form, such as ASCII and Greek letters, falls back to its
        // lower case, so no form is empty.
        forms[static_cast<std::size_t>(c)] =
            plain.empty() ? std::string(1, static_cast<char>(caseTables.lower[static_cast<std::size_t>(c)]))
                          : plain;
    }
    return forms;
}

std::size_t at(char c) {
    // Where char is signed, code 0x84 is -124 and would turn into a huge index without this cast.
    return static_cast<unsigned char>(c);
}

} // namespace

char CodePageLetters::upper(char c) {
    return static_cast<char>(caseTables.upper[at(c)]);
}

char CodePageLetters::lower(char c) {
    return static_cast<char>(caseTables.lower[at(c)]);
}

std::string CodePageLetters::upper(std::string text) {
    for (char& c : text)
        c = upper(c);
    return text;
}

bool CodePageLetters::sameIgnoringCase(const std::string& a, const std::string& b) {
    // Case changes map one code to one code, so texts of different length cannot match; ß does not
    // equal ss here.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

const std::string& CodePageLetters::searchForm(char c) {
    // Built once, on the first call; the returned reference stays valid after it.
    static const std::array<std::string, 256> forms = makeSearchForms();
    return forms[at(c)];
}

std::string CodePageLetters::searchForm(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
        } else if ((c & 0x80) != 0) {
            // The rest from here one character at a time: some become two.
            std::string rest = out.substr(0, i);
            // For Straße the loop stops at index 4 with "stra" done, then appends "ss" and "e".
            // Reading from text is right because out is still unchanged from i on.
            for (std::size_t j = i; j < text.size(); ++j)
                rest += searchForm(text[j]);
            return rest;
        }
    }
    return out;
}
