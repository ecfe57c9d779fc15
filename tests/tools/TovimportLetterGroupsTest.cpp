// How tovimport splits a long section into pages by first letters.

#include <gtest/gtest.h>

#include "tools/tovimport/LetterGroups.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> titlesOf(const std::string& firsts, int each, const std::string& rest) {
    std::vector<std::string> out;
    for (char c : firsts)
        for (int i = 0; i < each; ++i)
            out.push_back(std::string(1, c) + rest + std::to_string(10 + i));
    std::sort(out.begin(), out.end(), LetterGroups::before);
    return out;
}

// Runs of first letters: none over the limit, at most twenty, cut where the
// first letter changes when that is possible, titled so neighbours differ.
TEST(LetterGroups, RunsOfFirstLettersWithinTheLimitTitledByTheirLetters) {
    // 26 letters of 10 titles, 39 to a run: 7 runs of whole letters.
    const auto alphabet = titlesOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, "pp ");
    const auto groups = LetterGroups::split(alphabet, 39);
    ASSERT_GE(groups.size(), 7u);
    ASSERT_LE(groups.size(), 9u);
    std::size_t next = 0;
    for (const LetterGroups::Group& g : groups) {
        EXPECT_EQ(g.first, next);
        EXPECT_LE(g.count, 39u);
        EXPECT_EQ(g.count % 10, 0u) << g.title; // whole letters
        const char from = alphabet[g.first][0], to = alphabet[g.first + g.count - 1][0];
        const std::string title = from == to ? std::string(1, from) : std::string({from, '-', to});
        EXPECT_EQ(g.title, title);
        next += g.count;
    }
    EXPECT_EQ(next, alphabet.size());

    // One letter too many for a run: cut at the second letter, and said so.
    std::vector<std::string> s;
    for (const char* second : {"a", "c", "e", "m", "o", "u"})
        for (int i = 0; i < 10; ++i)
            s.push_back(std::string("S") + second + "ng " + std::to_string(10 + i));
    const auto sGroups = LetterGroups::split(s, 39);
    ASSERT_EQ(sGroups.size(), 2u);
    EXPECT_EQ(sGroups[0].title, "Sa-Se");
    EXPECT_EQ(sGroups[1].title, "Sm-Su");

    // Case makes no difference to the order or the cut.
    EXPECT_TRUE(LetterGroups::before("alpha", "Beta"));
    EXPECT_FALSE(LetterGroups::before("Beta", "alpha"));
    // More than twenty runs would be needed: no split.
    EXPECT_TRUE(LetterGroups::split(titlesOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, "x"), 10).size() ==
                0u);
}

} // namespace
