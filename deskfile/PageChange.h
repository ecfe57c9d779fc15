#pragma once
// One change of a page file, done the way two desks on one configuration
// directory can share it: the desk's lock is held from the read to the
// write, and the change is made to the page as it is on disk at that moment,
// not to what this desk read minutes ago. The caller finds the buttons it
// showed in that page; when one is no longer there (another desk changed or
// removed it) the change is refused with changedElsewhere. Every file the
// change touches goes into the undo journal (DeskChange): the page itself
// when saved, and the page files the caller makes, fills or deletes, which
// it keeps through keep and keepNew first.

#include <string>
#include <vector>

#include "core/DeskChange.h"
#include "deskfile/PageFile.h"

class PageChange {
  public:
    static constexpr const char* changedElsewhere = "This page was changed by another desk.";

    // Takes the lock and reads the page; the label says in the journal what
    // the user did.
    PageChange(const Desk& desk, const std::string& path, const char* label);

    PageFile& page() { return page_; }
    // False when the page is not one of this desk's own page files: it may
    // be shown, never changed (the message is DeskPages::notOwnPage).
    bool own() const { return own_; }
    // True when another desk kept the lock the whole wait: nothing may be
    // changed, and the page was not read (the message is
    // DeskLock::busyMessage).
    bool busy() const { return change_.busy(); }
    // Why no change may be made (busy, not an own page), null when it may.
    const char* refusal() const;
    // The index of the first entry equal to `shown` in every field and not
    // among `taken`, -1 when there is none.
    int find(const ButtonEntry& shown, const std::vector<int>& taken = {}) const;
    // True when the page on disk is still the one that was shown.
    bool unchanged(const PageFile& shown) const;
    // Puts the cursor on an entry.
    void select(int index);
    // Writes the page back; false when it was not saved (the old file stands).
    [[nodiscard]] bool save();
    // Before a page file other than this page is filled or deleted (its
    // stored name, as a page button holds it).
    void keep(const std::string& pageFile);
    // A page file the change has just made.
    void keepNew(const std::string& pageFile);

  private:
    DeskChange change_;
    Desk desk_;
    std::string path_;
    PageFile page_;
    bool own_ = false;
};
