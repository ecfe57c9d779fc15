#pragma once
// A long list of titles cut into at most 20 runs by their first letters,
// for pages of subpages ("A-F", "G-M", "Sa-Sm", ...): each run holds at most
// a given number of titles, the runs are about the same length, and a cut
// falls where the first letter changes when it can, else where the fewest
// leading letters are shared.

#include <cstddef>
#include <string>
#include <vector>

class LetterGroups {
  public:
    struct Group {
        std::string title; // the letters its titles start with, "A-F" or "S"
        std::size_t first = 0, count = 0;
    };
    static constexpr std::size_t most = 20;

    // titles: sorted without regard to case. Empty when the titles do not
    // fit into `runs` runs (a page's buttons) of `limit`.
    static std::vector<Group> split(const std::vector<std::string>& titles, std::size_t limit,
                                    std::size_t runs = most);
    // The number of leading letters two titles share, without regard to case.
    static std::size_t shared(const std::string& a, const std::string& b);
    // The sort key of a title: in upper case, then as it is.
    static bool before(const std::string& a, const std::string& b);
};
