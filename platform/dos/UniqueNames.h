#pragma once
// Unique file names from a pattern ending in six X: the X become two
// letters, a point and three letters, the first of AA.AAA, AA.AAB, ...,
// ZZ.ZZZ that no entry of the directory carries (under its DOS name or,
// without regard to case, its host name).

#include <set>
#include <string>

class UniqueNames {
  public:
    [[nodiscard]] static bool fill(std::string& pattern);
    // The first free name for a head (the pattern's file-name part before
    // the X) among taken upper-case names; empty when every one is taken.
    static std::string firstFree(const std::string& head, const std::set<std::string>& taken);
};
