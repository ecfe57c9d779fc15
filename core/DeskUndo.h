#pragma once
// Taking back the last change made on the desk from the undo journal. Each
// desk (one wrapper's run, launches between included) takes back its own
// changes, and those of desks no longer running; a desk still running, on
// this machine or another, keeps its own. An undo puts back the files the change replaced, but only
// when every one of them still holds what the change left: a file changed
// since by another desk (or by hand) is never overwritten. The undo is
// itself a change in the journal, so it can be taken back in turn.

#include <set>
#include <string>

#include "core/Desk.h"
#include "core/UndoJournal.h"

class DeskUndo {
  public:
    enum class Result { Undone, Nothing, ChangedElsewhere, NotSaved, Busy };
    struct Outcome {
        Result result = Result::Nothing;
        std::string label;           // what was taken back
        bool optionsChanged = false; // TB.GNF was put back
        std::set<std::string> names; // the own names of the files put back, in upper case
    };

    static constexpr const char* nothing = "There is nothing to undo.";
    static constexpr const char* changedElsewhere =
        "Another desk has changed this since: it was not undone.";
    static constexpr const char* notSaved = "The change could not be undone.";

    // Under the desk's lock.
    static Outcome undoLast(const Desk& desk);
    // The message for an outcome other than Undone.
    static const char* messageOf(Result result);

    // Who this desk is in the journal: the wrapper's run it belongs to, or
    // this process when it runs without the wrapper, named with the machine
    // it runs on (HostRun::identity).
    static std::string owner();
    // Whether that run still goes, or may: told by the lock its run file
    // holds, never by a process number, which means nothing in another
    // process namespace or on another machine.
    static bool ownerRunning(const std::string& owner);
    // Appends a change to the journal (the caller holds the lock).
    static void record(const Desk& desk, JournalEntry entry);
    static std::string journalPath(const Desk& desk);
    static std::string upperCase(std::string name);
};
