/*
 * Keeps the button entries of page files between runs as tab-separated text, each page under its
 * key and guarded by its file's stamp. The constructor loads the old text into map entries that
 * merely view it. read() then parses such an entry or reads the page file and stores new text for
 * it, marking the entry it used as visited. save() writes the visited entries, so it belongs after
 * the last read().
 */
#include "desk/PageCache.h"

#include <algorithm>
#include <charconv>

#include "core/DeskFiles.h"
#include "deskfile/DeskPages.h"
#include "deskfile/PageFile.h"
#include "desk/DeskIndex.h"
#include "platform/dos/Dos.h"

namespace {

// load() compares this line whole, so a change of the field layout needs a new text here, or old
// files would be parsed by the new rules.
constexpr char header[] = "TOVANDEL PAGE INDEX 1";
// Two numbers, six texts and four numbers, in the order entriesText() writes them.
constexpr std::size_t fieldCount = 12;

// The next line of the text from `at`, without its line feed; false at the
// end or when the last line is cut short.
bool nextLine(std::string_view text, std::size_t& at, std::string_view& line) {
    if (at >= text.size()) return false;
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return false;
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
}

// Splits a line at its tabs into exactly `count` fields.
bool splitFields(std::string_view line, std::string_view* fields, std::size_t count) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t tab = line.find('\t', start);
        const bool last = i + 1 == count;
        // Each field but the last must end at a tab: with a count of 4, a line of three fields
        // fails at i = 2 and a line of five at i = 3.
        if (last != (tab == std::string_view::npos)) return false;
        fields[i] = line.substr(start, last ? std::string_view::npos : tab - start);
        start = tab + 1;
    }
    return true;
}

template <typename T> bool number(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used and the value must fit T: "12x" stops early, "40000" overflows a
    // 16-bit field, and an empty text is an error.
    return error == std::errc() && at == end;
}

// Texts that cannot stand in a line of tab-separated fields; a page file's
// lines never hold them, as they are read.
bool fits(std::string_view text) {
    return text.find_first_of("\t\r\n") == std::string_view::npos;
}

std::string wholeFile(const std::string& path) {
    std::string text;
    DosFile* file = Dos::open(path, "rb");
    if (!file) return text;
    const long length = Dos::length(file);
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // A short read trims the text to what arrived, leaving no zero bytes from the first
        // resize.
        text.resize(Dos::read(text.data(), text.size(), file));
    }
    Dos::closeAfterReading(file);
    return text;
}

// The directory part of a DOS path, with its final separator.
std::string directoryOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

} // namespace

PageCache::PageCache(const Desk& desk, const std::string& dir, std::int64_t settledBefore)
    : desk_(desk), file_(dir + DeskFiles::pageIndex), settledBefore_(settledBefore) {
    load();
}

std::int64_t PageCache::settledNow() {
    return Dos::clockNow() - settleNanoseconds;
}

// Anything not as written makes the rest unknown: those pages are read from
// their files again.
void PageCache::load() {
    loaded_ = wholeFile(file_);
    const std::string_view text(loaded_);
    std::size_t at = 0;
    std::string_view line;
    if (!nextLine(text, at, line) || line != header) return;
    // Kept pages belong to one desk directory; a file written for another is ignored whole.
    if (!nextLine(text, at, line) || line != "D\t" + desk_.dir) return;
    while (nextLine(text, at, line)) {
        std::string_view f[4];
        Page page;
        // The count is bounded before it drives the loop below.
        if (!splitFields(line, f, 4) || f[0] != "P" || !number(f[3], page.count) ||
            page.count > static_cast<std::size_t>(PageFile::capacity))
            return;
        const std::size_t first = at;
        for (std::size_t i = 0; i < page.count; ++i)
            if (!nextLine(text, at, line)) return;
        // The fields view loaded_, not line, so they still hold after the entry lines were stepped
        // over. Those lines are checked only when parseEntries() runs.
        page.stamp = f[2];
        page.lines = text.substr(first, at - first);
        entriesKept_ += page.count;
        pages_[std::string(f[1])] = std::move(page);
    }
}

bool PageCache::onNetworkDrive(const std::string& path) {
    const std::string dir = directoryOf(path);
    // Each directory is queried once: the false inserted here is a placeholder, overwritten when
    // the entry is new.
    const auto [known, fresh] = networkDirectories_.try_emplace(dir, false);
    if (fresh) known->second = Dos::onNetworkDrive(dir);
    return known->second;
}

// The file a stored name stands for, as PageFile reads it: the name as it
// stands, else the desk's own page file of that name.
bool PageCache::stampOf(const std::string& stored, std::string& path, std::string& stamp,
                        std::int64_t& lastChange) {
    // path ends as the name looked at last, which read() opens when a stamp was found.
    path = stored;
    if (Dos::fileStamp(DeskPages::pagePath(desk_, path), stamp, lastChange)) return true;
    path = PageFile::locate(desk_, stored);
    return path != stored && Dos::fileStamp(DeskPages::pagePath(desk_, path), stamp, lastChange);
}

bool PageCache::read(const std::string& stored, std::vector<ButtonEntry>& entries) {
    entries.clear();
    const std::string key = DeskIndex::pageKey(stored);
    std::string path, stamp;
    std::int64_t lastChange = 0;
    // The stamp is taken before the page is read: if the file changes in between, its newer
    // content is kept under the older stamp, and the next comparison sends the page to its file
    // again.
    const bool stamped = stampOf(stored, path, stamp, lastChange);
    if (stamped) {
        const auto known = pages_.find(key);
        // A matching stamp is not enough: lines that do not parse lead to a fresh reading, whose
        // assign() replaces the partly filled entries.
        if (known != pages_.end() && known->second.stamp == stamp &&
            parseEntries(known->second.lines, known->second.count, entries)) {
            known->second.visited = true;
            ++kept_;
            return true;
        }
    }
    ++readAfresh_;
    // The old entry goes even if the reading fails or its result may not be kept, and changed_
    // lets save() drop it from the file too.
    if (pages_.erase(key) > 0) changed_ = true;
    PageFile page;
    if (!page.readAsStored(desk_, stamped ? path : stored)) return false;
    // lastIndex() is the last used place: 2 copies three entries, -1 none.
    entries.assign(page.entries().begin(), page.entries().begin() + (page.lastIndex() + 1));
    Page fresh;
    // When one of these tests fails, the caller still gets the entries; they are just not kept.
    if (stamped && lastChange < settledBefore_ && fits(stamp) && fits(key) &&
        !onNetworkDrive(DeskPages::pagePath(desk_, path)) && entriesText(entries, fresh.own)) {
        fresh.stamp = stamp;
        fresh.count = entries.size();
        fresh.visited = true;
        Page& kept = pages_[key] = std::move(fresh);
        // The view is set after the move because a short string's characters lie inside the string
        // object itself. Map elements stay in place when the table grows, so the view then holds.
        kept.lines = kept.own;
        changed_ = true;
    }
    return true;
}

bool PageCache::parseEntries(std::string_view text, std::size_t count,
                             std::vector<ButtonEntry>& entries) {
    entries.resize(count);
    std::size_t at = 0;
    std::string_view line;
    for (ButtonEntry& entry : entries) {
        std::string_view f[fieldCount];
        std::int16_t n[6];
        if (!nextLine(text, at, line) || !splitFields(line, f, fieldCount)) return false;
        // The numbers surround the texts: i = 0 and 1 read fields 0 and 1, i = 2 to 5 read fields
        // 8 to 11.
        for (std::size_t i = 0; i < 6; ++i)
            if (!number(f[i < 2 ? i : i + 6], n[i])) return false;
        entry.x = n[0];
        entry.y = n[1];
        entry.title = f[2];
        entry.path = f[3];
        entry.program = f[4];
        entry.icon = f[5];
        entry.password = f[6];
        entry.key = f[7];
        entry.isPage = n[2];
        entry.waitAfter = n[3];
        entry.askVariables = n[4];
        entry.isBatchFile = n[5];
    }
    // Text left over means the count and the lines disagree.
    return at == text.size();
}

bool PageCache::entriesText(const std::vector<ButtonEntry>& entries, std::string& text) {
    text.clear();
    for (const ButtonEntry& e : entries) {
        // A tab or line end inside a text would shift the fields on reading back. On false, text
        // may already hold the lines of earlier entries.
        for (const std::string* field : {&e.title, &e.path, &e.program, &e.icon, &e.password, &e.key})
            if (!fits(*field)) return false;
        text += std::to_string(e.x) + "\t" + std::to_string(e.y) + "\t" + e.title + "\t" + e.path +
                "\t" + e.program + "\t" + e.icon + "\t" + e.password + "\t" + e.key + "\t" +
                std::to_string(e.isPage) + "\t" + std::to_string(e.waitAfter) + "\t" +
                std::to_string(e.askVariables) + "\t" + std::to_string(e.isBatchFile) + "\n";
    }
    return true;
}

bool PageCache::save() {
    // With nothing changed the file stays as it is, unvisited pages included.
    if (!changed_) return true;
    std::string out = std::string(header) + "\nD\t" + desk_.dir + "\n";
    // In the order of the names, so that the same pages give the same text.
    std::vector<const std::pair<const std::string, Page>*> visited;
    for (const auto& entry : pages_)
        if (entry.second.visited) visited.push_back(&entry);
    std::sort(visited.begin(), visited.end(), [](auto a, auto b) { return a->first < b->first; });
    for (const auto* entry : visited)
        out.append("P\t").append(entry->first).append("\t").append(entry->second.stamp)
            .append("\t").append(std::to_string(entry->second.count)).append("\n")
            .append(entry->second.lines);
    // No flush: the file can always be made again from the pages.
    Dos::beginReplacingWithoutSync();
    DosFile* file = Dos::openReplace(file_, "wb");
    bool saved = false;
    if (file) {
        const bool complete = Dos::write(out.data(), out.size(), file) == out.size();
        saved = Dos::commitReplace(file, complete);
    }
    Dos::endReplacingWithoutSync();
    // After a failure changed_ stays set, so a later save() tries again.
    if (saved) changed_ = false;
    return saved;
}
