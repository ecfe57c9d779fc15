#include "core/UsageCounts.h"

#include <algorithm>

#include "core/TextFile.h"

namespace {
constexpr std::size_t titleColumns = 25;
}

std::string UsageCounts::titleOf(const std::string& line) {
    std::string title = line.substr(0, std::min(line.size(), titleColumns));
    while (!title.empty() && (title.back() == ' ' || title.back() == '\r'))
        title.pop_back();
    return title;
}

void UsageCounts::count(const std::string& line, std::int32_t lineNumber) {
    const std::string title = titleOf(line);
    if (title.empty()) return;
    Usage& usage = usage_[title];
    ++usage.runs;
    usage.lastLine = lineNumber;
}

void UsageCounts::read(const std::string& path) {
    usage_.clear();
    DosFile* log = TextFile::openRead(path);
    if (!log) return;
    TextFile text;
    std::int32_t number = 0;
    for (;;) {
        const std::string line = text.readLine(log);
        if (text.atEnd()) break;
        count(line, ++number);
    }
    TextFile::close(log);
}

UsageCounts::Usage UsageCounts::of(const std::string& title) const {
    const auto found = usage_.find(title);
    return found == usage_.end() ? Usage{} : found->second;
}
