#include "core/DeskUndo.h"

#include "core/DeskChange.h"
#include "core/DeskFiles.h"
#include "core/DeskLock.h"
#include "platform/dos/Dos.h"
#include "platform/os/HostRun.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace {

constexpr char runOwner[] = "run ";

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

bool holdsWhatWasLeft(const Desk& desk, const JournalFile& file) {
    std::string now;
    const bool exists = DeskChange::readWhole(desk.file(file.name), now);
    return exists == file.existsAfter && (!exists || now == file.after);
}

bool putBack(const Desk& desk, const std::string& name, bool exists, const std::string& bytes) {
    const std::string path = desk.file(name);
    if (!exists) return Dos::remove(path);
    DosFile* file = Dos::openReplace(path, "wb");
    if (!file) return false;
    const bool complete = Dos::write(bytes.data(), bytes.size(), file) == bytes.size();
    return Dos::commitReplace(file, complete);
}

// Every file back as the change found it; when one cannot be, those already
// put back get what the change left again, so no half undo stays.
bool putBackAll(const Desk& desk, const JournalEntry& change) {
    for (std::size_t i = 0; i < change.files.size(); ++i) {
        const JournalFile& f = change.files[i];
        if (putBack(desk, f.name, f.existedBefore, f.before)) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const JournalFile& done = change.files[j];
            (void)putBack(desk, done.name, done.existsAfter, done.after);
        }
        return false;
    }
    return true;
}

JournalEntry reversed(const JournalEntry& change) {
    JournalEntry undo;
    undo.undoes = change.id;
    undo.owner = DeskUndo::owner();
    // Taking back an undo does the change again, under its own name.
    constexpr char undoOf[] = "Undo of ";
    undo.label = startsWith(change.label, undoOf) ? change.label.substr(sizeof undoOf - 1)
                                                  : undoOf + change.label;
    for (const JournalFile& f : change.files) {
        JournalFile back;
        back.name = f.name;
        back.existedBefore = f.existsAfter;
        back.before = f.after;
        back.existsAfter = f.existedBefore;
        back.after = f.before;
        undo.files.push_back(std::move(back));
    }
    return undo;
}

} // namespace

std::string DeskUndo::upperCase(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string DeskUndo::journalPath(const Desk& desk) {
    return desk.file(DeskFiles::undoJournal);
}

// The run a desk belongs to is the wrapper's, which holds its state file
// for as long as it runs, launches between included; a desk started
// without the wrapper is a run of its own.
std::string DeskUndo::owner() {
    const char* wrapper = std::getenv("TOVANDEL_DOS_STATE");
    return runOwner + HostRun::identity(wrapper && *wrapper ? wrapper : HostRun::ownRunFile());
}

// A run this desk cannot see (of another machine, or of a container with a
// temporary directory of its own) is taken to be running: its changes stay
// its own. An owner of an earlier version's form has ended.
bool DeskUndo::ownerRunning(const std::string& owner) {
    if (!startsWith(owner, runOwner)) return false;
    return HostRun::state(owner.substr(sizeof runOwner - 1)) != HostRun::State::Ended;
}

void DeskUndo::record(const Desk& desk, JournalEntry entry) {
    UndoJournal journal;
    journal.load(journalPath(desk));
    journal.append(std::move(entry));
    // A journal that cannot be written loses the way back, not the change.
    (void)journal.save(journalPath(desk));
}

DeskUndo::Outcome DeskUndo::undoLast(const Desk& desk) {
    DeskLock lock(desk);
    Outcome busy;
    busy.result = Result::Busy;
    if (lock.busy()) return busy;
    UndoJournal journal;
    journal.load(journalPath(desk));
    const std::string me = owner();
    std::map<std::string, bool> running;
    auto mine = [&](const JournalEntry& e) {
        if (e.owner == me) return true;
        auto found = running.find(e.owner);
        if (found == running.end()) found = running.emplace(e.owner, ownerRunning(e.owner)).first;
        return !found->second;
    };
    Outcome outcome;
    const int target = journal.nextTarget(mine);
    if (target < 0) return outcome;
    const JournalEntry& change = journal.entries()[static_cast<std::size_t>(target)];
    outcome.label = change.label;
    for (const JournalFile& f : change.files) {
        if (!holdsWhatWasLeft(desk, f)) {
            outcome.result = Result::ChangedElsewhere;
            return outcome;
        }
        outcome.names.insert(upperCase(f.name));
        if (outcome.names.count(DeskFiles::options) != 0) outcome.optionsChanged = true;
    }
    if (!putBackAll(desk, change)) {
        outcome.result = Result::NotSaved;
        return outcome;
    }
    journal.append(reversed(change));
    (void)journal.save(journalPath(desk));
    outcome.result = Result::Undone;
    return outcome;
}

const char* DeskUndo::messageOf(Result result) {
    switch (result) {
    case Result::Nothing:
        return nothing;
    case Result::ChangedElsewhere:
        return changedElsewhere;
    case Result::NotSaved:
        return notSaved;
    case Result::Busy:
        return DeskLock::busyMessage;
    default:
        return nullptr;
    }
}
