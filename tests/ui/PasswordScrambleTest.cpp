#include <gtest/gtest.h>

#include <set>

#include "platform/bios/CodePageLetters.h"
#include "ui/PasswordScramble.h"

namespace {

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Every printable character at every position a field can hold.
TEST(PasswordScrambleTest, RoundTripOfEveryPrintableCharacterAtEveryPosition) {
    for (int position = 0; position < 59; ++position) {
        for (int c = 32; c <= 126; ++c) {
            const std::string plain =
                std::string(static_cast<std::size_t>(position), 'Q') + static_cast<char>(c);
            const std::string stored = PasswordScramble::scramble(plain);
            ASSERT_EQ(stored.size(), plain.size());
            const int s = static_cast<unsigned char>(stored.back());
            EXPECT_TRUE(s >= 33 && s <= 126) << "char " << c << " at " << position;
            EXPECT_EQ(PasswordScramble::unscramble(stored), upper(plain))
                << "char " << c << " at " << position;
        }
    }
}

// Distinct upper-case texts must stay distinct once stored, even when the
// desk compares stored forms without regard to case.
TEST(PasswordScrambleTest, DistinctPasswordsStayDistinctUnderCaseFolding) {
    for (int position = 0; position < 10; ++position) {
        std::set<std::string> exact, folded;
        int characters = 0;
        for (int c = 32; c <= 126; ++c) {
            if (c >= 'a' && c <= 'z') continue;
            ++characters;
            const std::string stored = PasswordScramble::scramble(
                std::string(static_cast<std::size_t>(position), ' ') + static_cast<char>(c));
            exact.insert(stored);
            folded.insert(upper(stored));
        }
        EXPECT_EQ(static_cast<int>(exact.size()), characters);
        // 68 printable characters are their own upper case; the 69th of the
        // upper-cased alphabet must share a folded form with one other.
        EXPECT_GE(static_cast<int>(folded.size()), characters - 1);
    }
}

TEST(PasswordScrambleTest, StoredFormIgnoresCaseAndHasNoBlanks) {
    EXPECT_EQ(PasswordScramble::scramble("Secret"), PasswordScramble::scramble("SECRET"));
    const std::string stored = PasswordScramble::scramble("   ");
    EXPECT_EQ(stored.find(' '), std::string::npos);
    EXPECT_EQ(PasswordScramble::unscramble(stored), "   ");
    EXPECT_EQ(PasswordScramble::scramble(""), "");
}

// Stored forms already in page files and TB.GNF must keep reading back.
TEST(PasswordScrambleTest, StoredFormIsStable) {
    EXPECT_EQ(PasswordScramble::scramble("aa"), "FG");
    EXPECT_EQ(PasswordScramble::unscramble("FG"), "AA");
    EXPECT_NE(PasswordScramble::scramble("AB")[0], 'A');
}

TEST(PasswordScrambleTest, SameStoredComparesLettersWithoutCase) {
    const std::string stored = PasswordScramble::scramble("open sesame");
    EXPECT_TRUE(PasswordScramble::sameStored(stored, upper(stored)));
    EXPECT_TRUE(PasswordScramble::sameStored("aBc", "AbC"));
    EXPECT_FALSE(PasswordScramble::sameStored("abc", "abd"));
    EXPECT_FALSE(PasswordScramble::sameStored("ab", "abc"));
    EXPECT_FALSE(PasswordScramble::sameStored(stored, PasswordScramble::scramble(" open sesame")));
    EXPECT_TRUE(PasswordScramble::sameStored("", ""));
}

} // namespace

namespace {

// The upper half of the character set is scrambled too, along its own ring:
// every character a field takes, at every position, comes back as its
// upper case, and the stored form holds no blank and no character of
// another kind (an upper-half character stays in the upper half).
TEST(PasswordScrambleTest, TheUpperHalfIsScrambledAndReadsBack) {
    int moved = 0;
    for (int position = 0; position < 10; ++position) {
        for (int c = 0x80; c <= 0xFE; ++c) {
            const std::string plain =
                std::string(static_cast<std::size_t>(position), 'Q') + static_cast<char>(c);
            const std::string stored = PasswordScramble::scramble(plain);
            ASSERT_EQ(stored.size(), plain.size());
            EXPECT_GE(static_cast<unsigned char>(stored.back()), 0x80) << c;
            EXPECT_NE(static_cast<unsigned char>(stored.back()), 0xFF) << c;
            EXPECT_EQ(PasswordScramble::unscramble(stored),
                      CodePageLetters::upper(plain)) << c << " at " << position;
            moved += stored.back() != CodePageLetters::upper(plain).back();
        }
    }
    EXPECT_EQ(moved, 10 * 127);
    // Case does not matter for the letters of other languages either.
    EXPECT_EQ(PasswordScramble::scramble("k\x84se"), PasswordScramble::scramble("K\x8ESE"));
}

// A password stored by the earlier desk kept its upper-half characters as
// typed (and did not upper-case them): it is still accepted, typed in
// either case, and so is every ASCII password stored before.
TEST(PasswordScrambleTest, PasswordsStoredBeforeTheUpperRingStillOpen) {
    const std::string earlierAscii = PasswordScramble::scramble("open sesame");
    EXPECT_TRUE(PasswordScramble::sameStored(earlierAscii, PasswordScramble::scramble("OPEN sesame")));
    // "käse" as the earlier desk stored it: K, A, S, E moved, ä left as typed.
    std::string earlier = PasswordScramble::scramble("kxse");
    earlier[1] = '\x84';
    for (const char* typed : {"k\x84se", "K\x8ESE", "K\x84SE"})
        EXPECT_TRUE(PasswordScramble::sameStored(earlier, PasswordScramble::scramble(typed)))
            << typed;
    EXPECT_FALSE(PasswordScramble::sameStored(earlier, PasswordScramble::scramble("k\x94se")));
    EXPECT_FALSE(PasswordScramble::sameStored(earlier, PasswordScramble::scramble("kase")));
    // A new stored form is not the typed text.
    EXPECT_NE(PasswordScramble::scramble("K\x8ESE")[1], '\x8E');
}

} // namespace
