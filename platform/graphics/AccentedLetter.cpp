/*
 * Looks a character code up in a fixed table that gives the plain letters to draw and the accent
 * that belongs to them; a code without an entry comes back with empty letters.
 */
#include "platform/graphics/AccentedLetter.h"

#include <array>

namespace {
struct Entry {
    unsigned char code;
    const char* letters;
    Accent accent;
};

using enum Accent;
// The search compares entry by entry, so the order is free. Entries with None are written without
// an accent: the ligatures, the sharp s, and the cent, pound and yen signs as c, L and Y.
constexpr std::array<Entry, 37> table{{
    {0x80, "C", Cedilla},    {0x81, "u", Diaeresis},  {0x82, "e", Acute},
    {0x83, "a", Circumflex}, {0x84, "a", Diaeresis},  {0x85, "a", Grave},
    {0x86, "a", Ring},       {0x87, "c", Cedilla},    {0x88, "e", Circumflex},
    {0x89, "e", Diaeresis},  {0x8A, "e", Grave},      {0x8B, "i", Diaeresis},
    {0x8C, "i", Circumflex}, {0x8D, "i", Grave},      {0x8E, "A", Diaeresis},
    {0x8F, "A", Ring},       {0x90, "E", Acute},      {0x91, "ae", None},
    {0x92, "AE", None},      {0x93, "o", Circumflex}, {0x94, "o", Diaeresis},
    {0x95, "o", Grave},      {0x96, "u", Circumflex}, {0x97, "u", Grave},
    {0x98, "y", Diaeresis},  {0x99, "O", Diaeresis},  {0x9A, "U", Diaeresis},
    {0xA0, "a", Acute},      {0xA1, "i", Acute},      {0xA2, "o", Acute},
    {0xA3, "u", Acute},      {0xA4, "n", Tilde},      {0xA5, "N", Tilde},
    {0xE1, "ss", None},      {0x9B, "c", None},       {0x9C, "L", None},
    {0x9D, "Y", None},
}};
} // namespace

AccentedLetter AccentedLetter::of(unsigned char code) {
    if (code < 0x80) return {}; // plain ASCII, most of every text
    for (const Entry& e : table)
        if (e.code == code) return AccentedLetter{e.letters, e.accent};
    return {};
}
