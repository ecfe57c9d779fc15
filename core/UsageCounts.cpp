/*
 * Builds a table from title to run count and latest line in one pass over the log. read empties
 * the table, splits the bytes into lines and gives each to count, which files it under the title
 * cut out by titleOf; of answers with zeros for a title the table lacks.
 */
#include "core/UsageCounts.h"

#include <algorithm>
#include <vector>

#include "platform/dos/Dos.h"

namespace {
constexpr std::size_t titleColumns = 25;
constexpr std::size_t blockSize = 64 * 1024;
} // namespace

std::string UsageCounts::titleOf(const std::string& line) {
    std::string title = line.substr(0, std::min(line.size(), titleColumns));
    while (!title.empty() && (title.back() == ' ' || title.back() == '\r'))
        title.pop_back();
    return title;
}

void UsageCounts::count(const std::string& line, std::int32_t lineNumber) {
    const std::string title = titleOf(line);
    // A line without a title has still used up its number, so later lines keep their true
    // positions.
    if (title.empty()) return;
    Usage& usage = usage_[title];
    ++usage.runs;
    usage.lastLine = lineNumber;
}

// Read in blocks, not a character at a time: a log of years of launches
// must not hold up the opening of Find.
void UsageCounts::read(const std::string& path) {
    usage_.clear();
    DosFile* log = Dos::open(path, "rb");
    if (!log) return;
    std::vector<char> block(blockSize);
    std::string line;
    std::int32_t number = 0;
    for (std::size_t got; (got = Dos::read(block.data(), block.size(), log)) > 0;) {
        for (std::size_t i = 0; i < got; ++i) {
            if (block[i] == '\n') {
                count(line, ++number);
                // Bytes past the title are dropped, and line outlives the block, so a title split
                // between two blocks is joined.
                line.clear();
            } else if (line.size() < titleColumns) {
                line += block[i];
            }
        }
    }
    // The last line may lack its line feed.
    if (!line.empty()) count(line, ++number);
    Dos::close(log);
}

UsageCounts::Usage UsageCounts::of(const std::string& title) const {
    const auto found = usage_.find(title);
    return found == usage_.end() ? Usage{} : found->second;
}
