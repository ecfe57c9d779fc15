/*
 * Drives the undo journal in two ways: entries built by hand are appended, written as text and
 * parsed again, and whole changes are made with DeskChange and taken back with DeskUndo on files
 * of the test drive. Both ways meet in UNDO.JRN on D:, which is loaded afresh for each look. A
 * change reaches that file only when its DeskChange goes out of scope, so each one stands in a
 * block of its own that must close before the journal is read or undone. An owner string ties an
 * entry to a desk, and two run files, one locked and one not, stand for other desks.
 */
#include "core/UndoJournal.h"
#include "core/DeskChange.h"
#include "core/DeskUndo.h"

#include "support/DeskFilesFixture.h"
#include "platform/os/HostProcess.h"
#include "platform/os/HostRun.h"

#include <cstdio>

#include <vector>

using namespace std::string_literals;

namespace {

class UndoJournalTest : public DeskFilesFixture {
  protected:
    void SetUp() override {
        DeskFilesFixture::SetUp();
        desk_.dir = "D:\\";
    }
    // Loads from disk at each call, so a test sees what the last change or undo left there and not
    // an earlier copy.
    UndoJournal journal() const {
        UndoJournal j;
        j.load("D:\\UNDO.JRN");
        return j;
    }
    // An undoes of 0 is a plain change; any other number is the id of the entry this one took
    // back. Ids start at 1, so 0 is free for that.
    static JournalEntry entry(long undoes, const std::string& owner = DeskUndo::owner()) {
        JournalEntry e;
        e.undoes = undoes;
        e.owner = owner;
        e.label = "Test";
        return e;
    }
    Desk desk_;
};

// Desks as the journal names them: by the run file their run holds locked.
// This test holds the one of the running desk; no one holds the other's.
struct Runs {
    // Both files exist but only the first is locked, so the two owners differ in the lock and not
    // in whether their file is there.
    Runs() {
        for (std::string* path : {&heldFile, &freeFile})
            *path = HostProcess::createTemporaryFile("tovandel-test-run-");
        held = HostRun::hold(heldFile);
        running = "run " + HostRun::identity(heldFile);
        ended = "run " + HostRun::identity(freeFile);
    }
    ~Runs() {
        std::remove(heldFile.c_str());
        std::remove(freeFile.c_str());
    }
    std::string heldFile, freeFile, running, ended;
    bool held = false;
};
// Made at the first call and shared by the tests after it; the two files are removed when the
// process ends.
const Runs& runs() {
    static Runs r;
    return r;
}

// The same identity with one of its words put in another's place.
std::string with(std::string identity, const std::string& word, const std::string& value) {
    // The value starts behind the word and its two blanks: in "run machine abc" the find gives 3,
    // and 3 + 7 + 2 = 12 is the "a". The word must be there with a blank on both sides.
    const std::size_t at = identity.find(" " + word + " ") + word.size() + 2;
    // For the last value there is no blank behind it; find then gives npos and replace stops at
    // the end of the string.
    return identity.replace(at, identity.find(' ', at) - at, value);
}

TEST_F(UndoJournalTest, ARunIsJudgedByTheLockOfItsRunFileAndItsMachine) {
    ASSERT_TRUE(runs().held);
    const std::string& running = runs().running;
    // The two altered identities fix an order: with machine and boot both different the run counts
    // as running, with boot alone different it has ended. So the machine has to be compared before
    // the boot.
    const struct {
        std::string owner;
        bool runs;
        const char* what;
    } cases[] = {
        {running, true, "its run file locked"},
        {runs().ended, false, "its run file there but no longer locked (a desk killed)"},
        {"run " + HostRun::identity("/nonexistent/tovandel-run"), false, "its run file gone"},
        {with(with(running, "machine", "other-machine"), "boot", "other-boot"), true,
         "another machine, whose locks are not seen from here: kept as running"},
        {with(running, "boot", "an-earlier-boot"), false, "this machine before its last start"},
        {DeskUndo::owner(), true, "this desk itself"},
        {"desk 1", false, "an earlier version's process number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeskUndo::ownerRunning(c.owner), c.runs) << c.what << ": " << c.owner;
}

TEST_F(UndoJournalTest, TextReadsBackByteForByteAndADamagedTailIsDropped) {
    UndoJournal out;
    JournalEntry e = entry(0);
    e.label = "Remove Program or Page";
    // The s suffix keeps the bytes behind the nul, which a plain literal would lose. The line ends
    // inside show that a file's bytes are not taken for the journal's own lines.
    e.files.push_back({"PF-AA.AAA", true, "\r\n1\r\nline\nwith\0nul"s, true, "\r\n-1\r\n"});
    e.files.push_back({"PF-AA.AAB", true, "gone", false, ""});
    out.append(e);
    out.append(entry(1));
    UndoJournal in;
    in.parse(out.text());
    ASSERT_EQ(in.entries().size(), 2u);
    EXPECT_EQ(in.text(), out.text());
    EXPECT_EQ(in.entries()[0].files[0].before, "\r\n1\r\nline\nwith\0nul"s);
    EXPECT_FALSE(in.entries()[0].files[1].existsAfter);
    EXPECT_EQ(in.entries()[1].undoes, 1);

    const std::string text = out.text();
    for (std::size_t cut : {text.size() - 1, text.size() / 2, std::size_t{5}}) {
        UndoJournal damaged;
        damaged.parse(text.substr(0, cut));
        // The last entry must go at every cut; whether the first one survives depends on where the
        // cut falls.
        EXPECT_LT(damaged.entries().size(), 2u) << cut;
    }
    // A name that is a path is never one the journal restores.
    UndoJournal evil;
    std::string bad = text;
    bad.replace(bad.find("PF-AA.AAB"), 9, "..\\X.BAT");
    evil.parse(bad);
    // The bad name is in the first entry, yet the sound second one is gone too: nothing behind a
    // refused entry is taken.
    EXPECT_EQ(evil.entries().size(), 0u);
}

TEST_F(UndoJournalTest, KeepsTheLastChangesOnly) {
    UndoJournal j;
    for (std::size_t i = 0; i < UndoJournal::capacity + 10; ++i)
        j.append(entry(0));
    ASSERT_EQ(j.entries().size(), UndoJournal::capacity);
    // Ids 1 to 10 were dropped from the front. The rest keep their numbers, since undoes refers to
    // entries by id and not by place.
    EXPECT_EQ(j.entries().front().id, 11);
    EXPECT_EQ(j.entries().back().id, static_cast<long>(UndoJournal::capacity) + 10);
}

// Undos in a row walk back through the changes; a change between makes the
// undos before it changes that can be taken back in turn.
TEST_F(UndoJournalTest, TheNextTargetFollowsARunOfUndos) {
    struct Case {
        std::vector<long> undoes; // per entry (ids from 1)
        int target;               // index, -1 for none
    };
    // Targets are indexes, one less than the id. In {0, 0, 0, 3} entry 4 took back change 3, so
    // change 2 at index 1 is next. Once all are taken back the answer is -1: a run of undos does
    // not turn round by itself.
    const Case cases[] = {
        {{}, -1},
        {{0}, 0},
        {{0, 0, 0}, 2},
        {{0, 0, 0, 3}, 1},
        {{0, 0, 0, 3, 2}, 0},
        {{0, 0, 0, 3, 2, 1}, -1},
        {{0, 0, 0, 3, 2, 0}, 5},
        {{0, 0, 0, 3, 2, 0, 6}, 4}, // the undo of change 2 is taken back next
    };
    for (const Case& c : cases) {
        UndoJournal j;
        for (long u : c.undoes)
            j.append(entry(u));
        // Every entry is allowed here, so the order alone decides.
        EXPECT_EQ(j.nextTarget([](const JournalEntry&) { return true; }), c.target)
            << ::testing::PrintToString(c.undoes);
    }
}

TEST_F(UndoJournalTest, AChangeIsKeptAsItsFilesAndTakenBackWithThem) {
    put("PF-AA.AAA", "old page");
    put("PF-AA.AAC", "a page removed");
    {
        DeskChange change(desk_, "Add Program or Page");
        // Must come before the write, as the bytes found now are the ones the undo puts back.
        change.keep("D:\\PF-AA.AAA");
        put("PF-AA.AAA", "new page");
        put("PF-AA.AAB", "a page made");
        // Called once the file is there, but records it as not there before, so the undo removes
        // it.
        change.keepNew("D:\\PF-AA.AAB");
        change.keep("D:\\PF-AA.AAC");
        std::filesystem::remove(host("PF-AA.AAC"));
        change.keep("D:\\PF-AA.AAD"); // kept, but never made: not in the journal
    }
    ASSERT_EQ(journal().entries().size(), 1u);
    EXPECT_EQ(journal().entries()[0].files.size(), 3u);
    EXPECT_EQ(journal().entries()[0].label, "Add Program or Page");

    DeskUndo::Outcome undone = DeskUndo::undoLast(desk_);
    EXPECT_EQ(undone.result, DeskUndo::Result::Undone);
    EXPECT_EQ(undone.label, "Add Program or Page");
    EXPECT_EQ(bytes("PF-AA.AAA"), "old page");
    EXPECT_FALSE(exists("PF-AA.AAB"));
    EXPECT_EQ(bytes("PF-AA.AAC"), "a page removed");
    EXPECT_FALSE(undone.optionsChanged);

    // There was one change only; the undo itself is the next thing to take back
    // once something else has been changed.
    EXPECT_EQ(DeskUndo::undoLast(desk_).result, DeskUndo::Result::Nothing);
    {
        DeskChange change(desk_, "Options");
        // TB.GNF does not exist yet; keeping it now is what lets the undo delete it again.
        change.keep("D:\\TB.GNF");
        put("TB.GNF", "options");
    }
    EXPECT_TRUE(DeskUndo::undoLast(desk_).optionsChanged);
    EXPECT_FALSE(exists("TB.GNF"));
    // The journal holds change 1, its undo 2, the options change 3 and its undo 4. Entry 4 took
    // back 3, so the walk goes on to entry 2, and taking that back brings the new page again.
    undone = DeskUndo::undoLast(desk_);
    EXPECT_EQ(undone.label, "Undo of Add Program or Page");
    EXPECT_EQ(bytes("PF-AA.AAA"), "new page");
    EXPECT_EQ(bytes("PF-AA.AAB"), "a page made");
    EXPECT_FALSE(exists("PF-AA.AAC"));
}

TEST_F(UndoJournalTest, NothingChangedLeavesNoEntryAndFilesElsewhereAreNotKept) {
    put("PF-AA.AAA", "page");
    makeDir("OTHER");
    put("OTHER/PF-AA.AAA", "another desk's page");
    {
        // One file is kept but left alone, the other is changed but lies outside the desk's
        // directory. Neither counts, so not even an empty journal is made.
        DeskChange change(desk_, "Move of a button");
        change.keep("D:\\PF-AA.AAA");
        change.keep("D:\\OTHER\\PF-AA.AAA");
        put("OTHER/PF-AA.AAA", "changed");
    }
    EXPECT_FALSE(exists("UNDO.JRN"));
}

TEST_F(UndoJournalTest, AFileChangedSinceIsNeverOverwritten) {
    put("PF-AA.AAA", "before");
    {
        DeskChange change(desk_, "Remove Program or Page");
        change.keep("D:\\PF-AA.AAA");
        put("PF-AA.AAA", "after");
    }
    put("PF-AA.AAA", "another desk's change");
    // The bytes on disk are no longer the "after" of the entry, so the undo stops before it writes
    // and adds no entry of its own.
    const DeskUndo::Outcome outcome = DeskUndo::undoLast(desk_);
    EXPECT_EQ(outcome.result, DeskUndo::Result::ChangedElsewhere);
    EXPECT_EQ(bytes("PF-AA.AAA"), "another desk's change");
    EXPECT_EQ(journal().entries().size(), 1u);
    EXPECT_STREQ(DeskUndo::messageOf(outcome.result),
                 "Another desk has changed this since: it was not undone.");
}

// A desk still running keeps its changes; a desk that has ended leaves its
// changes to whoever comes next.
TEST_F(UndoJournalTest, ChangesOfADeskStillRunningAreNotTakenBack) {
    const std::string& runningDesk = runs().running;
    const std::string& endedDesk = runs().ended;
    ASSERT_TRUE(DeskUndo::ownerRunning(runningDesk));
    ASSERT_FALSE(DeskUndo::ownerRunning(endedDesk));
    // Written by hand, because a DeskChange made here could not carry another desk's owner.
    UndoJournal j;
    JournalEntry ended = entry(0, endedDesk);
    ended.files.push_back({"PF-AA.AAB", true, "ended before", true, "ended after"});
    JournalEntry mine = entry(0);
    mine.files.push_back({"PF-AA.AAA", true, "mine before", true, "mine after"});
    JournalEntry running = entry(0, runningDesk);
    // The file on disk will match this "after", so only the owner keeps the entry from being
    // undone.
    running.files.push_back({"PF-AA.AAC", false, "", true, "running after"});
    j.append(ended);
    j.append(mine);
    j.append(running);
    ASSERT_TRUE(j.save("D:\\UNDO.JRN"));
    put("PF-AA.AAA", "mine after");
    put("PF-AA.AAB", "ended after");
    put("PF-AA.AAC", "running after");

    // The newest entry belongs to the running desk and is passed over; the one below it is taken,
    // and the ended desk's entry at the next call.
    EXPECT_EQ(DeskUndo::undoLast(desk_).result, DeskUndo::Result::Undone);
    EXPECT_EQ(bytes("PF-AA.AAA"), "mine before");
    EXPECT_EQ(DeskUndo::undoLast(desk_).result, DeskUndo::Result::Undone);
    EXPECT_EQ(bytes("PF-AA.AAB"), "ended before");
    EXPECT_EQ(DeskUndo::undoLast(desk_).result, DeskUndo::Result::Nothing);
    EXPECT_EQ(bytes("PF-AA.AAC"), "running after");
}

} // namespace
