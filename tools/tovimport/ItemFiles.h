#pragma once
// The files an imported button needs in the desk directory: its icon (from
// its picture), and for a command too long for a button its batch file and,
// past a batch line, its shell script. Each is planned first and written
// only once the button has a place, and only when its bytes differ from the
// file there; the new ones are made on worker threads while the run goes
// on. The names come from the desk directory's listing. The files earlier
// runs made for entries that got no button (no record names them) are
// found by their name and bytes and removed.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "deskfile/ButtonEntry.h"
#include "platform/dos/Dos.h"
#include "platform/dos/WholeFileBatch.h"
#include "tools/tovimport/DeskFolder.h"
#include "tools/tovimport/ImportItem.h"

class ItemFiles {
  public:
    struct Plan {
        ButtonEntry fields;
        std::string name;                 // base name of its files
        std::string batch, script, icon;  // their bytes; empty: no such file
        std::string unreadablePicture;    // the picture that could not be read
    };

    explicit ItemFiles(DeskFolder& folder) : folder_(folder) {}

    // A base name of eight letters and digits from the source's key, free
    // among the names in use and the files of the desk directory, or one
    // whose files `ours` says are the entry's own already.
    std::string freeName(const std::string& key,
                         const std::function<bool(const std::string&)>& ours);
    // The files of the plan's name that are there hold its bytes.
    bool holds(const Plan& plan) const;
    // A base name the ledger holds: never given to another entry.
    void reserve(const std::string& name) { used_.insert(name); }

    // The button's fields and its files' bytes; false (and why) when the
    // entry cannot have a button.
    bool plan(const ImportItem& item, const std::string& name, Plan& plan, std::string& why);
    // Writes the planned files that differ from what is there; false when
    // one cannot be written. A file the directory does not hold yet is
    // handed to worker threads that make it, whole in one step, while the
    // run goes on (its name is taken at once).
    bool write(const Plan& plan);
    // Waits for the new files handed over by write, and makes the usual way
    // those that could not be made so. The base names of the plans whose
    // files could not be made at all.
    std::set<std::string> writeNew();
    // Keeps an entry's planned bytes to tell its leftovers by.
    void remember(const std::string& key, const Plan& plan);
    // Removes files of the listing, named after a remembered entry with the
    // bytes that entry's file would have, that no name in `named` (base
    // names in use) and no path in `referenced` (upper-case file names in
    // the desk directory that buttons name) takes. The number removed.
    int sweep(const std::set<std::string>& named, const std::set<std::string>& referenced);
    // The listing of the start holds a file sweep could remove (an icon, a
    // batch file or a script).
    bool anyListed() const;

    static std::string stemOf(const std::string& key);

  private:
    bool writeIfDifferent(const std::string& name, const std::string& bytes);
    std::string readWhole(const std::string& name) const;
    std::vector<const Plan*> madeAs(const std::string& base) const;
    std::string batchFor(const ImportItem& item, const std::string& name, std::string& script);
    std::string scriptLine(const std::string& name) const;

    DeskFolder& folder_;
    std::unique_ptr<WholeFileBatch> batch_; // making the new files
    std::vector<Dos::NewFile> new_;   // handed over by write, for another try
    std::vector<std::string> newOf_;  // the base name of each
    std::set<std::string> used_;
    std::map<std::string, long> nextNumber_; // by cut stem and count of digits
    // By stem: the bytes each kind of file of such an entry would hold.
    std::map<std::string, std::vector<Plan>> remembered_;
};
