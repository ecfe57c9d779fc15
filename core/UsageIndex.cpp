/*
 * Keeps the usage counts in a small text file, so that a look at them reads the log from where the
 * last count stopped. Both load and recordLaunch go the same way: read parses the stored index, or
 * gives empty contents when that fails, catchUp counts the log's newer lines, and write replaces
 * the file. After a header line come tab-separated records marked L, T, B and P; text writes them
 * and parse reads them, so the two must change together. The offset and the tail in Contents must
 * also move together, since catchUp knows the log again by them.
 */
#include "core/UsageIndex.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "core/DeskFiles.h"
#include "platform/dos/Dos.h"

namespace {

// Compared as the whole first line: an index with another header is refused, and the log is
// counted from its start.
constexpr char header[] = "TOVANDEL USAGE INDEX 1";
constexpr std::size_t tailBytes = 32;
constexpr std::size_t blockSize = 64 * 1024;

// The fields of a line, without copies: the index is read at every opening
// of Find and may hold thousands of titles.
struct Fields {
    // The longest record, B, has 7 fields. A line of 8 still fits the array and fails the size
    // tests in parse; a ninth field sets count to 9, which no record matches.
    static constexpr std::size_t most = 8;
    std::string_view at[most];
    std::size_t count = 0;
    explicit Fields(std::string_view line) {
        // An empty line still gives one empty field, so f[0] can be read without a size test.
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            if (count == most) {
                count = most + 1; // too many: no known line
                return;
            }
            at[count++] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
            if (tab == std::string_view::npos) return;
            start = tab + 1;
        }
    }
    std::string_view operator[](std::size_t i) const { return at[i]; }
    std::size_t size() const { return count; }
};

// The whole text must be the number: "12x", " 12" and an empty field all fail.
template <typename T> bool number(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

// The tail of the log holds line ends, which would break a record apart; as hex digits it fits in
// one field.
std::string hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, because a negative char shifted right would index before the digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool unhex(std::string_view text, std::string& bytes) {
    if (text.size() % 2 != 0) return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const char* from = text.data() + i;
        const auto [at, error] = std::from_chars(from, from + 2, value, 16);
        // The end is tested too, since "4g" would otherwise pass as the single digit 4.
        if (error != std::errc() || at != from + 2) return false;
        bytes += static_cast<char>(value);
    }
    return true;
}

std::string scoreText(double score) {
    char buffer[32];
    // Without a precision to_chars writes the shortest text that reads back as the same double, so
    // a score does not drift through repeated saving.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, score);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// A title or page name holding a tab or a line end cannot be written in a
// line of tab-separated fields; its count is left out.
bool writable(const std::string& text) {
    return text.find_first_of("\t\r\n") == std::string::npos;
}

std::string usageFields(const UsageCounts::Usage& u) {
    return std::to_string(u.runs) + "\t" + std::to_string(u.lastRun) + "\t" + scoreText(u.score);
}

// The caller must have checked the field count, as three fields from `from` on are read, in the
// order usageFields writes them. A record without runs is refused.
bool readUsage(const Fields& f, std::size_t from, UsageCounts::Usage& u) {
    return number(f[from], u.runs) && number(f[from + 1], u.lastRun) &&
           number(f[from + 2], u.score) && u.runs > 0;
}

// A file that cannot be opened gives the same empty text as an empty one; parse refuses it for
// want of an L line.
std::string wholeFile(const std::string& path) {
    std::string text;
    DosFile* file = Dos::open(path, "rb");
    if (!file) return text;
    std::vector<char> block(blockSize);
    for (std::size_t got; (got = Dos::read(block.data(), block.size(), file)) > 0;)
        text.append(block.data(), got);
    Dos::closeAfterReading(file);
    return text;
}

// Replacements within it wait for no flush: the index can always be made
// again from the log.
struct NoFlush {
    // Ended by the destructor, so every way out of write closes the pair, and on the normal way
    // after commitReplace has run.
    NoFlush() { Dos::beginReplacingWithoutSync(); }
    ~NoFlush() { Dos::endReplacingWithoutSync(); }
    NoFlush(const NoFlush&) = delete;
    NoFlush& operator=(const NoFlush&) = delete;
};

} // namespace

std::string UsageIndex::text(const Contents& c) {
    std::string out = std::string(header) + "\n";
    out += "L\t" + std::to_string(c.logBytes) + "\t" + std::to_string(c.counts.countedLines) + "\t" +
           hex(c.logTail) + "\n";
    // In the order of the titles, so that the same counts give the same text.
    std::vector<const std::pair<const std::string, UsageCounts::Usage>*> titles;
    // Pointers to the map's own entries, so sorting moves no titles; the map must not change while
    // they are in use.
    titles.reserve(c.counts.titles.size());
    for (const auto& entry : c.counts.titles)
        titles.push_back(&entry);
    std::sort(titles.begin(), titles.end(), [](auto a, auto b) { return a->first < b->first; });
    for (const auto* entry : titles)
        if (writable(entry->first))
            out += "T\t" + usageFields(entry->second) + "\t" + entry->first + "\n";
    // This map is ordered by page and place already and needs no sorting.
    for (const auto& [key, button] : c.counts.buttons)
        if (writable(key.page) && writable(button.title))
            out += "B\t" + usageFields(button.usage) + "\t" + std::to_string(key.place) + "\t" +
                   key.page + "\t" + button.title + "\n";
    for (const UsageCounts::Pending& p : c.counts.pending)
        if (writable(p.title)) out += "P\t" + std::to_string(p.launch) + "\t" + p.title + "\n";
    return out;
}

// Anything not as written makes the whole index unknown: it is then made
// again from the log.
bool UsageIndex::parse(const std::string& text, Contents& c) {
    c = Contents{};
    std::size_t start = 0;
    bool first = true, known = false;
    const std::string_view all(text);
    // One line holds at most one title, so the line count is enough room to fill the table without
    // rehashing.
    c.counts.titles.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) return false; // cut short
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (first) {
            if (line != header) return false;
            first = false;
            continue;
        }
        const Fields f(line);
        if (f[0] == "L" && f.size() == 4) {
            // With nothing counted the line is "L", 0, 0 and an empty tail: the last tab still
            // makes a fourth field, and unhex accepts empty text. A negative offset is refused
            // because catchUp seeks to it.
            known = number(f[1], c.logBytes) && number(f[2], c.counts.countedLines) &&
                    unhex(f[3], c.logTail) && c.logBytes >= 0;
            if (!known) return false;
        } else if (f[0] == "T" && f.size() == 5) {
            UsageCounts::Usage u;
            if (!readUsage(f, 1, u)) return false;
            // The fields are views into the text, so what is kept must be copied. A title that
            // comes twice keeps its later record.
            c.counts.titles[std::string(f[4])] = u;
        } else if (f[0] == "B" && f.size() == 7) {
            UsageCounts::ButtonUsage b;
            UsageCounts::ButtonKey key;
            if (!readUsage(f, 1, b.usage) || !number(f[4], key.place)) return false;
            key.page = f[5];
            b.title = f[6];
            c.counts.buttons[key] = b;
        } else if (f[0] == "P" && f.size() == 3) {
            UsageCounts::Pending p;
            if (!number(f[1], p.launch)) return false;
            p.title = f[2];
            c.counts.pending.push_back(p);
        } else {
            return false;
        }
    }
    // Without an L line it is not known how far the log was counted, so the other records are of
    // no use.
    return known;
}

UsageIndex::Contents UsageIndex::read(const std::string& dir) {
    Contents contents;
    // A refused index may have filled part of the contents before the bad line; those counts must
    // go, or the recount of the log would add to them.
    if (!parse(wholeFile(dir + DeskFiles::usageIndex), contents)) contents = Contents{};
    return contents;
}

bool UsageIndex::write(const std::string& dir, const Contents& contents) {
    const std::string path = dir + DeskFiles::usageIndex;
    const NoFlush noFlush;
    DosFile* file = Dos::openReplace(path, "wb");
    if (!file) return false;
    const std::string out = text(contents);
    // A short write is handed on as incomplete instead of returning early, so that the opened
    // replacement is still brought to an end.
    const bool complete = Dos::write(out.data(), out.size(), file) == out.size();
    return Dos::commitReplace(file, complete);
}

// Counts the log's lines after the counted part; true when anything was
// counted or the count started again. Only whole lines count: a line being
// written now is counted at the next look.
bool UsageIndex::catchUp(const std::string& logPath, Contents& c) {
    DosFile* log = Dos::open(logPath, "rb");
    if (!log) {
        // With nothing counted from a log, a missing one changes nothing. Otherwise the counts
        // taken from the old log are dropped.
        if (c.logBytes == 0) return false;
        c.counts.forgetLog();
        c.logBytes = 0;
        c.logTail.clear();
        return true;
    }
    const long length = Dos::length(log);
    bool changed = false;
    // The log is the same if the bytes just before the counted offset are still the stored tail.
    // With 500 bytes counted and a tail of 32, bytes 468 to 499 are compared. The size tests come
    // first, so the seek never goes before the start or past the end.
    std::string seen(c.logTail.size(), '\0');
    const bool same =
        length >= c.logBytes && c.logBytes >= static_cast<long>(c.logTail.size()) &&
        Dos::seek(log, c.logBytes - static_cast<long>(c.logTail.size())) &&
        Dos::read(seen.data(), seen.size(), log) == seen.size() && seen == c.logTail;
    if (!same) {
        // With the offset back at 0, the reading below takes the log from its top.
        c.counts.forgetLog();
        c.logBytes = 0;
        c.logTail.clear();
        changed = true;
    }
    if (length > c.logBytes && Dos::seek(log, c.logBytes)) {
        std::vector<char> block(blockSize);
        // The unfinished line lives across blocks, so a line split between two is counted once and
        // whole. The local tail also runs on past the last line end, unlike c.logTail.
        std::string line, tail = c.logTail;
        long at = c.logBytes;
        for (std::size_t got; (got = Dos::read(block.data(), block.size(), log)) > 0;) {
            for (std::size_t i = 0; i < got; ++i) {
                const char ch = block[i];
                if (ch != '\n') {
                    // The title columns are all that countLogLine needs; the rest of a long line
                    // is passed over.
                    if (line.size() < UsageCounts::titleColumns) line += ch;
                    continue;
                }
                c.counts.countLogLine(line);
                line.clear();
                changed = true;
                // The offset just after this line end: in a block starting at 1000, a line end at
                // index 79 gives 1080. An unfinished last line stays beyond it and is read again
                // next time.
                c.logBytes = at + static_cast<long>(i) + 1;
            }
            // The tail: the last bytes up to the last line end counted.
            const long blockStart = at;
            at += static_cast<long>(got);
            if (c.logBytes > blockStart) {
                // The running tail ends where the block starts, so adding the counted part of the
                // block makes it end at c.logBytes. If 10 bytes of this block were counted, the
                // stored tail is the last 22 bytes before the block and these 10.
                const std::size_t upto = static_cast<std::size_t>(c.logBytes - blockStart);
                tail.append(block.data(), upto);
                if (tail.size() > tailBytes) tail.erase(0, tail.size() - tailBytes);
                c.logTail = tail;
                tail.append(block.data() + upto, got - upto); // not counted yet
            } else {
                // No line ended in this block: the stored tail stays with the unchanged offset,
                // and the running tail alone moves on.
                tail.append(block.data(), got);
            }
            if (tail.size() > tailBytes) tail.erase(0, tail.size() - tailBytes);
        }
    }
    Dos::closeAfterReading(log);
    return changed;
}

UsageCounts UsageIndex::load(const std::string& dir) {
    Contents contents = read(dir);
    // A failed write is ignored, as the counts in memory are complete and the next load can count
    // the same lines again.
    if (catchUp(dir + DeskFiles::usageLog, contents)) (void)write(dir, contents);
    return std::move(contents.counts);
}

bool UsageIndex::recordLaunch(const std::string& dir, const std::string& pageKey, int place,
                              const std::string& title) {
    // The log is caught up first, so the new launch is recorded after those whose lines are
    // already there.
    Contents contents = read(dir);
    // Whether the log had lines the index lacked: it is written in any case.
    (void)catchUp(dir + DeskFiles::usageLog, contents);
    contents.counts.recordLaunch(pageKey, place, title);
    // Nothing else stores which button ran, so a failure here must reach the caller.
    return write(dir, contents);
}
