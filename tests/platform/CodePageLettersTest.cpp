#include "platform/bios/CodePageLetters.h"

#include <gtest/gtest.h>

namespace {

// The case pairs of the character set: ASCII, the accented Latin letters
// with a capital in it, and the Greek pairs; small letters without one keep
// their own case.
TEST(CodePageLettersTest, UpperAndLowerCaseOverTheWholeCharacterSet) {
    const std::pair<unsigned char, unsigned char> pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
        {0x86, 0x8F}, {0x91, 0x92}, {0x94, 0x99}, {0xA4, 0xA5}, {0xE5, 0xE4}, {0xED, 0xE8},
    };
    int count = 0;
    for (const auto& [small, capital] : pairs) {
        EXPECT_EQ(CodePageLetters::upper(static_cast<char>(small)), static_cast<char>(capital));
        EXPECT_EQ(CodePageLetters::lower(static_cast<char>(capital)), static_cast<char>(small));
        EXPECT_EQ(CodePageLetters::upper(static_cast<char>(capital)), static_cast<char>(capital));
    }
    // 26 ASCII pairs and 10 of the upper half; every other code is its own case.
    for (int c = 0; c < 256; ++c)
        count += CodePageLetters::upper(static_cast<char>(c)) != static_cast<char>(c);
    EXPECT_EQ(count, 36);
    for (int own : {0x83, 0xA0, 0x98, 0xE1, 0xE0, int{'1'}, int{' '}, 0xFF})
        EXPECT_EQ(CodePageLetters::upper(static_cast<char>(own)), static_cast<char>(own));
    EXPECT_TRUE(CodePageLetters::sameIgnoringCase("M\x81LLER", "m\x9Aller"));
    EXPECT_FALSE(CodePageLetters::sameIgnoringCase("M\x81LLER", "MULLER"));
}

TEST(CodePageLettersTest, SearchFormTakesOffAccentsAndCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"CV M\x81ller", "cv muller"},          {"\x9A" "bersetzung", "ubersetzung"},
        {"\x8E" "RZTE", "arzte"},               {"Stra\xE1" "e", "strasse"},
        {"\x92" "sop \x91", "aesop ae"},        {"Ni\xA4o \xA5", "nino n"},
        {"\x85\xA0\x83\x84\x86\x8F\x8E", "aaaaaaa"}, {"\x80\x87", "cc"},
        {"\x88\x89\x8A\x82\x90", "eeeee"},      {"\x8B\x8C\x8D\xA1", "iiii"},
        {"\x93\x94\x95\xA2\x99", "ooooo"},      {"\x96\x97\xA3\x81\x9A", "uuuuu"},
        {"\x98", "y"},                          {"\xE4\xE5", "\xE5\xE5"},
        {"a-b 1/2", "a-b 1/2"},                 {"\xB0\xDB", "\xB0\xDB"},
    };
    for (const auto& [text, form] : cases)
        EXPECT_EQ(CodePageLetters::searchForm(text), form) << text;
}

} // namespace
