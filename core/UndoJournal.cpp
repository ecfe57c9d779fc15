/*
 * Keeps the journal as a list of entries, oldest first, and turns it into text and back. load
 * reads the file and hands it to parse, which takes entries through a Reader until one fails; save
 * writes what text builds. File contents and owners are stored by byte length, so they may hold
 * line feeds. text and the read functions must agree on the fields and their order.
 */
#include "core/UndoJournal.h"

#include "platform/dos/Dos.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr char formatLine[] = "TOVANDEL UNDO 1";

// A name the journal may restore: a plain file name, never a path.
bool plainName(const std::string& name) {
    // A space would also end the name early when readFile splits its line at blanks.
    return !name.empty() && name.size() <= 12 && name.find_first_of("\\/: ") == std::string::npos;
}

class Reader {
  public:
    explicit Reader(const std::string& text) : text_(text) {}
    bool line(std::string& out) {
        const std::size_t end = text_.find('\n', at_);
        if (end == std::string::npos) return false;
        out = text_.substr(at_, end - at_);
        at_ = end + 1;
        return true;
    }
    bool bytes(long count, std::string& out) {
        if (count < 0) {
            out.clear();
            return true;
        }
        // The count is compared with what is left, not added to at_, so a huge length cannot
        // overflow.
        if (static_cast<std::size_t>(count) > text_.size() - at_) return false;
        out = text_.substr(at_, static_cast<std::size_t>(count));
        at_ += static_cast<std::size_t>(count);
        return true;
    }

  private:
    const std::string& text_;
    std::size_t at_ = 0;
};

// A length of 0 is an empty file and -1 is no file: after "file A.TXT 0 5" come five bytes, all of
// them the content after the change.
bool readFile(Reader& in, JournalFile& file) {
    std::string line, word;
    long before = -1, after = -1;
    if (!in.line(line)) return false;
    std::istringstream fields(line);
    if (!(fields >> word >> file.name >> before >> after) || word != "file") return false;
    if (!plainName(file.name) || before < -1 || after < -1) return false;
    file.existedBefore = before >= 0;
    file.existsAfter = after >= 0;
    return in.bytes(before, file.before) && in.bytes(after, file.after);
}

bool readEntry(Reader& in, JournalEntry& entry) {
    std::string line, word;
    long files = 0, ownerLength = 0;
    if (!in.line(line)) return false;
    std::istringstream fields(line);
    if (!(fields >> word >> entry.id >> entry.undoes >> files >> ownerLength) || word != "change")
        return false;
    if (entry.id <= 0 || entry.undoes < 0 || files < 0 || files > 64 || ownerLength < 0)
        return false;
    std::getline(fields >> std::ws, entry.label);
    // The owner is taken by its length; the line call then eats the line feed that text puts after
    // it.
    if (!in.bytes(ownerLength, entry.owner) || !in.line(line)) return false;
    entry.files.resize(static_cast<std::size_t>(files));
    for (JournalFile& file : entry.files)
        if (!readFile(in, file)) return false;
    return true;
}

long sizeOf(bool exists, const std::string& bytes) {
    return exists ? static_cast<long>(bytes.size()) : -1;
}

} // namespace

void UndoJournal::parse(const std::string& text) {
    entries_.clear();
    Reader in(text);
    std::string first;
    if (!in.line(first) || first != formatLine) return;
    // The moved-from entry is replaced by a fresh one before the next read.
    for (JournalEntry entry; readEntry(in, entry); entry = JournalEntry())
        entries_.push_back(std::move(entry));
}

std::string UndoJournal::text() const {
    std::string out = std::string(formatLine) + "\n";
    for (const JournalEntry& e : entries_) {
        out += "change " + std::to_string(e.id) + " " + std::to_string(e.undoes) + " " +
               std::to_string(e.files.size()) + " " + std::to_string(e.owner.size()) + " " +
               e.label + "\n" + e.owner + "\n";
        for (const JournalFile& f : e.files) {
            out += "file " + f.name + " " + std::to_string(sizeOf(f.existedBefore, f.before)) +
                   " " + std::to_string(sizeOf(f.existsAfter, f.after)) + "\n";
            // Both strings go out whatever the flags say, so one marked as no file must be empty,
            // or its bytes would be read as the next line.
            out += f.before + f.after;
        }
    }
    return out;
}

void UndoJournal::load(const std::string& path) {
    entries_.clear();
    // Opened as binary because the stored lengths count bytes, and a converted line end would
    // shift all that follows.
    DosFile* file = Dos::open(path, "rb");
    if (!file) return;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = Dos::read(buffer, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    Dos::closeAfterReading(file);
    parse(text);
}

bool UndoJournal::save(const std::string& path) const {
    DosFile* file = Dos::openReplace(path, "wb");
    if (!file) return false;
    const std::string out = text();
    const bool complete = Dos::write(out.data(), out.size(), file) == out.size();
    return Dos::commitReplace(file, complete);
}

void UndoJournal::append(JournalEntry entry) {
    // Ids go on from the last entry, so dropping old ones repeats none of those kept: with ids 1
    // to 64 in a full journal, the new entry gets 65 and id 1 goes.
    entry.id = entries_.empty() ? 1 : entries_.back().id + 1;
    entries_.push_back(std::move(entry));
    if (entries_.size() > capacity)
        entries_.erase(entries_.begin(),
                       entries_.begin() + static_cast<long>(entries_.size() - capacity));
}

// Gives -1 also for a change already dropped from the front; nextTarget then finds nothing to take
// back.
int UndoJournal::indexOf(long id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return static_cast<int>(i);
    return -1;
}
