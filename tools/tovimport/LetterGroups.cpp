#include "tools/tovimport/LetterGroups.h"

#include <algorithm>
#include <cctype>

namespace {

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The first `letters` letters of a title as a group's title shows them,
// the first one in upper case: "Sa" for "sample".
std::string head(const std::string& title, std::size_t letters) {
    std::string out = title.substr(0, letters);
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    if (!out.empty()) out[0] = upper(out[0]);
    return out;
}

// Where the run from `start` ends: within the limit, leaving the rest room in
// the runs left, near an even share, at the cut sharing the fewest letters.
std::size_t cutAfter(const std::vector<std::string>& titles, std::size_t start, std::size_t limit,
                     std::size_t runsLeft) {
    const std::size_t n = titles.size(), rest = n - start;
    if (rest <= limit) return n;
    const std::size_t runs = (rest + limit - 1) / limit;
    const std::size_t even = start + (rest + runs - 1) / runs;
    const std::size_t latest = start + limit;
    std::size_t earliest = n > (runsLeft - 1) * limit ? n - (runsLeft - 1) * limit : start + 1;
    earliest = std::max({earliest, start + 1, start + (even - start) / 2});
    std::size_t best = std::min(latest, std::max(earliest, even));
    std::size_t bestShared = LetterGroups::shared(titles[best - 1], titles[best]);
    for (std::size_t end = earliest; end <= latest; ++end) {
        const std::size_t s = LetterGroups::shared(titles[end - 1], titles[end]);
        const auto distance = [&](std::size_t e) { return e > even ? e - even : even - e; };
        if (s < bestShared || (s == bestShared && distance(end) < distance(best))) {
            best = end;
            bestShared = s;
        }
    }
    return best;
}

} // namespace

std::size_t LetterGroups::shared(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && upper(a[i]) == upper(b[i]))
        ++i;
    return i;
}

bool LetterGroups::before(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return upper(a[i]) < upper(b[i]);
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::vector<LetterGroups::Group> LetterGroups::split(const std::vector<std::string>& titles,
                                                     std::size_t limit, std::size_t runs) {
    std::vector<Group> groups;
    if (limit == 0 || runs == 0) return groups;
    for (std::size_t start = 0; start < titles.size();) {
        if (groups.size() == runs) return {};
        const std::size_t end = cutAfter(titles, start, limit, runs - groups.size());
        groups.push_back(Group{{}, start, end - start});
        start = end;
    }
    // Each group's title tells it from its neighbours: one letter more than
    // it shares with the title before it and the title after it.
    for (Group& g : groups) {
        const std::size_t last = g.first + g.count - 1;
        std::size_t letters = 1;
        if (g.first > 0) letters = std::max(letters, shared(titles[g.first - 1], titles[g.first]) + 1);
        if (last + 1 < titles.size())
            letters = std::max(letters, shared(titles[last], titles[last + 1]) + 1);
        letters = std::min<std::size_t>(letters, 9);
        const std::string from = head(titles[g.first], letters), to = head(titles[last], letters);
        g.title = from == to ? from : from + "-" + to;
    }
    return groups;
}
