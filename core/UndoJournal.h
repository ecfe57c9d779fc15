#pragma once
// The desk's undo journal (UNDO.JRN in the configuration directory): the
// last changes made on the desk, each kept as the files it replaced. For
// every file of a change it holds what the file was before (or that there
// was none) and what the change left, so that an undo can tell whether
// anything else has touched the file since.
//
// The file: a first line naming the format, then per change a line
// "change ID UNDOES FILES OWNER-LENGTH LABEL", the owner's text, and per file
// a line "file NAME BEFORE-LENGTH AFTER-LENGTH" (-1: no file) followed by
// the bytes before and the bytes after. A damaged tail is dropped.

#include <string>
#include <vector>

struct JournalFile {
    std::string name; // the file's own name in the configuration directory
    bool existedBefore = false;
    std::string before;
    bool existsAfter = false;
    std::string after;
};

struct JournalEntry {
    long id = 0;
    long undoes = 0;   // the id of the change this one took back; 0 for a change of the user
    std::string owner; // which run of a desk made it (DeskUndo::owner)
    std::string label; // what the user did, in words
    std::vector<JournalFile> files;
};

class UndoJournal {
  public:
    // Kept changes: enough for the last twenty and the undos taken between.
    static constexpr std::size_t capacity = 64;

    // An unreadable or missing journal is an empty one.
    void load(const std::string& path);
    // Safe replacement of the whole journal; false when it failed.
    [[nodiscard]] bool save(const std::string& path) const;
    // Gives the entry the next id and keeps at most `capacity` entries.
    void append(JournalEntry entry);

    const std::vector<JournalEntry>& entries() const { return entries_; }
    // The change the next undo takes back among the entries `mine` accepts:
    // after a run of undos the one before the last taken back, else the
    // latest. -1 when there is none.
    template <typename Accept> int nextTarget(Accept mine) const;

    // The text of the journal and its reading, for the file and the tests.
    std::string text() const;
    void parse(const std::string& text);

  private:
    int indexOf(long id) const;
    std::vector<JournalEntry> entries_;
};

template <typename Accept> int UndoJournal::nextTarget(Accept mine) const {
    int last = static_cast<int>(entries_.size()) - 1;
    while (last >= 0 && !mine(entries_[last]))
        --last;
    if (last < 0) return -1;
    if (entries_[last].undoes == 0) return last;
    const int taken = indexOf(entries_[last].undoes);
    for (int i = taken - 1; i >= 0; --i)
        if (mine(entries_[i])) return i;
    return -1;
}
