#include "deskfile/PageFile.h"

#include "core/Capacity.h"
#include "deskfile/DeskPages.h"
#include "deskfile/RecordPlaces.h"
#include "platform/dos/Dos.h"

#include <algorithm>
#include <vector>

void PageFile::next() {
    ++entryCursor_;
    if (entryCursor_ > lastIndex_) entryCursor_ = 0;
}

void PageFile::previous() {
    --entryCursor_;
    if (entryCursor_ < 0) entryCursor_ = lastIndex_;
}

namespace {

// Every line of a page file, each ended by CR LF, LF or a CR alone (a file
// saved by an editor of another system), each kept up to the length a text
// line is kept whole. A page holds at most 2 + 20 x 13 lines; what lies
// beyond them is not read.
std::vector<std::string> pageLines(DosFile* file) {
    constexpr std::size_t wanted = 2 + PageFile::capacity * 13;
    // The whole file first, then its lines taken out a run at a time: Find
    // reads every page of the desk, and a character at a time cost more
    // than the reading.
    // What lies beyond the lines wanted is not read (a CR LF counts twice).
    std::string text;
    std::size_t ends = 0;
    char block[4096];
    for (std::size_t got; ends <= 2 * wanted && (got = Dos::read(block, sizeof block, file)) > 0;) {
        text.append(block, got);
        ends += static_cast<std::size_t>(
            std::count_if(block, block + got, [](char c) { return c == '\r' || c == '\n'; }));
    }
    std::vector<std::string> lines;
    lines.reserve(wanted);
    std::size_t at = 0;
    while (at < text.size() && lines.size() < wanted) {
        std::size_t end = at;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines.emplace_back(text, at, std::min(end - at, TextFile::fullLineCapacity));
        // A field holds what a save writes of it (its control characters
        // blanks), so that a page read and saved again reads the same.
        lines.back() = TextFile::oneLine(lines.back());
        at = end;
        if (at < text.size() && text[at++] == '\r' && at < text.size() && text[at] == '\n')
            ++at; // CR LF ends one line
    }
    return lines;
}

} // namespace

// Takes the 13 lines of one entry from `at`; false when the file ends before
// its last field (the closing empty line may be missing).
bool PageFile::readEntry(const std::vector<std::string>& lines, std::size_t& at,
                         ButtonEntry& entry) {
    if (lines.size() < at + 12) return false;
    const std::string* line = &lines[at];
    at += 13;
    entry.setPosition(toInt16(line[0]), toInt16(line[1]));
    entry.setFieldsAsRead(line[2], line[3], line[4], line[5], line[6], line[7], toInt16(line[8]),
                          toInt16(line[9]), toInt16(line[10]), toInt16(line[11]));
    return true;
}

// A page is read by its entries, up to 20, whatever its count line says:
// a count that is damaged, hand-edited or left by another program ("x",
// empty, 0 over five buttons) must not make the next save drop the buttons
// it does not count. The save writes the count of what was read.
bool PageFile::read(const Desk& desk, const std::string& stored) {
    if (!readAsStored(desk, stored)) return false;
    for (int i = 0; i <= lastIndex_; ++i)
        settlePlaces(desk, entries_[static_cast<std::size_t>(i)]);
    return true;
}

void PageFile::settlePlaces(const Desk& desk, ButtonEntry& entry) {
    RecordPlaces::settle(desk, entry);
}

bool PageFile::readAsStored(const Desk& desk, const std::string& stored) {
    lastIndex_ = -1;
    // The name as it stands first: Find reads every page of the desk, and
    // a look whether the file is there would cost one more lookup each.
    DosFile* file = Dos::open(DeskPages::pagePath(desk, stored), "rb");
    if (!file) {
        const std::string path = locate(desk, stored);
        if (path != stored) file = Dos::open(DeskPages::pagePath(desk, path), "rb");
    }
    if (!file) return false;
    const std::vector<std::string> lines = pageLines(file);
    (void)close(file); // read only
    if (lines.empty()) return false;
    std::size_t at = 2;
    for (int i = 0; i < capacity; ++i) {
        if (!readEntry(lines, at, entries_[i])) break;
        lastIndex_ = static_cast<std::int16_t>(i);
    }
    return true;
}

bool PageFile::write(const Desk& desk, const std::string& stored) {
    const std::string path = locate(desk, stored);
    if (!DeskPages::isOwnPageFile(desk, path)) return false;
    // A page that is there but cannot be read (its rights, a disk error) was
    // never read into this one: writing would put what is known in place of
    // buttons that are not.
    if (Dos::exists(DeskPages::pagePath(desk, path))) {
        DosFile* probe = openRead(DeskPages::pagePath(desk, path));
        if (!probe) return false;
        (void)close(probe); // only opened to see that it can be read
    }
    DosFile* file = Dos::openReplace(DeskPages::pagePath(desk, path), "wb");
    if (!file) return false;
    const std::string bytes = text();
    return Dos::commitReplace(file, Dos::write(bytes.data(), bytes.size(), file) == bytes.size());
}

namespace {

// A line as the desk's text files hold it: one line, ended by CR LF.
void putLine(std::string& out, const std::string& line) {
    out += TextFile::oneLine(line);
    out += "\r\n";
}

} // namespace

std::string PageFile::text() const {
    std::string out;
    putLine(out, "");
    putLine(out, std::to_string(lastIndex_));
    for (int i = 0; i <= lastIndex_; ++i) {
        const ButtonEntry& e = entries_[i];
        for (const std::string& field :
             {std::to_string(e.x), std::to_string(e.y), e.title, e.path, e.program, e.icon,
              e.password, e.key, std::to_string(e.isPage), std::to_string(e.waitAfter),
              std::to_string(e.askVariables), std::to_string(e.isBatchFile), std::string()})
            putLine(out, field);
    }
    return out;
}

bool PageFile::add(int x, int y, const std::string& title, const std::string& path,
                   const std::string& program, const std::string& icon, const std::string& password,
                   const std::string& key, int isPage, int waitAfter, int askVariables,
                   int isBatchFile) {
    if (lastIndex_ >= capacity - 1 || entryCursor_ + 1 < 0 || entryCursor_ + 1 >= capacity)
        return false;
    ++lastIndex_;
    ++entryCursor_;
    ButtonEntry& entry = entries_[entryCursor_];
    entry.setPosition(x, y);
    entry.setFields(title, path, program, icon, password, key, isPage, waitAfter, askVariables,
                    isBatchFile);
    return true;
}

bool PageFile::removeCurrent(const Desk& desk) {
    if (!currentValid()) return false;
    const ButtonEntry& gone = entries_[entryCursor_];
    if (gone.isPage == 1 && DeskPages::isOwnPageFile(desk, locate(desk, gone.path)))
        // A page file that cannot go stays behind, opened by no button: the
        // removal the user asked for does not wait on it.
        static_cast<void>(Dos::remove(DeskPages::pagePath(desk, locate(desk, gone.path))));
    return dropCurrent();
}

bool PageFile::dropCurrent() {
    if (!currentValid()) return false;
    for (int i = entryCursor_; i < lastIndex_; ++i)
        entries_[i] = entries_[i + 1];
    entries_[lastIndex_] = ButtonEntry();
    --lastIndex_;
    return true;
}

bool PageFile::setCurrent(const std::string& title, const std::string& path,
                          const std::string& program, const std::string& icon,
                          const std::string& password, const std::string& key, int isPage,
                          int waitAfter, int askVariables, int isBatchFile) {
    if (!currentValid()) return false;
    entries_[entryCursor_].setFields(title, path, program, icon, password, key, isPage, waitAfter,
                                     askVariables, isBatchFile);
    return true;
}

bool PageFile::setCurrentPosition(int x, int y) {
    if (!currentValid()) return false;
    entries_[entryCursor_].setPosition(x, y);
    return true;
}

bool PageFile::hasSubpages() const {
    for (int i = 0; i <= lastIndex_; ++i)
        if (entries_[i].isPage != 0) return true;
    return false;
}

// Line by line as the file stands (its lines as a page reads them), so that
// the copy keeps every entry and every text whole, whatever the count line
// or the field lengths say.
bool PageFile::copyPageFile(const Desk& desk, const std::string& source,
                            const std::string& destination) {
    if (!DeskPages::isOwnPageFile(desk, destination)) return false;
    TextFile text;
    DosFile* in = Dos::open(DeskPages::pagePath(desk, source), "rb");
    if (!in) return false;
    const std::vector<std::string> lines = pageLines(in);
    (void)close(in); // read only
    if (lines.empty()) return false;
    const std::string target = DeskPages::pagePath(desk, destination);
    DosFile* out = text.openReplace(target);
    if (!out) return false;
    for (const std::string& line : lines)
        text.writeLine(line, out);
    return text.commitReplace(out, target);
}

bool PageFile::newPageName(const Desk& desk, std::string& name) {
    std::string pattern = desk.file("PF-XXXXXX");
    if (!Dos::uniqueName(pattern)) return false;
    // A page button's path holds the whole name; a cut name would point elsewhere.
    if (pattern.size() > Capacity::path) return false;
    name = pattern;
    return true;
}

// The desk creates every page file in its configuration directory. A desk
// directory moved or copied elsewhere, or seen through another drive than
// the one it was made on, still names its pages by the old place
// ("D:\\DESK\\PF-AA.AAB", "/home/me/desk/PF-AA.AAB"): a page file that is not
// where its name says is this desk's own file of that name.
std::string PageFile::locate(const Desk& desk, const std::string& path) {
    const std::string& configDir = desk.dir;
    if (configDir.empty() || !isPageFileName(path) || Dos::exists(path)) return path;
    const std::size_t cut = path.find_last_of("\\/:");
    const std::string own = configDir + path.substr(cut + 1);
    return own.size() <= Capacity::path ? own : path;
}

bool PageFile::isPageFileName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (name.size() != 9 || (name[0] != 'P' && name[0] != 'p') ||
        (name[1] != 'F' && name[1] != 'f') || name[2] != '-' || name[5] != '.')
        return false;
    for (std::size_t i : {3u, 4u, 6u, 7u, 8u}) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// Made only where no file is: two desks picking the same free name at once
// must not both take it.
bool PageFile::createEmpty(const Desk& desk, const std::string& path) {
    if (!DeskPages::isOwnPageFile(desk, path)) return false;
    DosFile* file = Dos::createNew(DeskPages::pagePath(desk, path), "wt");
    if (!file) return false;
    return close(file);
}

bool PageFile::fileHasSubpages(const Desk& desk, const std::string& path) {
    PageFile page;
    (void)page.read(desk, path); // a page that cannot be read has none
    return page.hasSubpages() != 0;
}
