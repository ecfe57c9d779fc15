#pragma once
// One change of the desk's files, as the user made it (a button added, a
// page removed, options saved): the desk's lock is held for the whole of
// it, every file is kept as it was before its first change, and when the
// change ends the files it changed go into the undo journal with what they
// held before and after. A change that changed nothing leaves no entry.

#include <string>
#include <vector>

#include "core/Desk.h"
#include "core/DeskLock.h"
#include "core/UndoJournal.h"

class DeskChange {
  public:
    DeskChange(const Desk& desk, const char* label);
    ~DeskChange();
    DeskChange(const DeskChange&) = delete;
    DeskChange& operator=(const DeskChange&) = delete;

    // True when another desk kept the lock the whole wait: nothing may be
    // changed (DeskLock::busyMessage says so).
    bool busy() const { return lock_.busy(); }

    // Before the first write, copy into or removal of a file of the
    // configuration directory (a DOS path): what it holds now is what an
    // undo puts back. A file elsewhere is not the desk's and is not kept.
    void keep(const std::string& path);
    // A file this change has just made where there was none.
    void keepNew(const std::string& path);

    // The whole content of a file as bytes; false when there is none.
    [[nodiscard]] static bool readWhole(const std::string& path, std::string& bytes);

  private:
    struct Kept {
        std::string path;
        JournalFile file;
    };
    void keepAs(const std::string& path, bool existed, const std::string& before);
    void record();

    DeskLock lock_;
    Desk desk_;
    const char* label_;
    std::vector<Kept> kept_;
};
