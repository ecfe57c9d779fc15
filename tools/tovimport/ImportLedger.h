#pragma once
// The importer's own record of what it put on a desk, kept in the desk
// directory (IMPORT.LST): each page it made or took over, and each button it
// made with the fields it gave it. A later run finds its buttons by these
// fields, updates only those still exactly as it left them, and so never
// touches a button the user made or changed.

#include <map>
#include <string>

#include "core/Desk.h"
#include "core/DeskFiles.h"
#include "deskfile/ButtonEntry.h"

class ImportLedger {
  public:
    static constexpr const char* fileName = DeskFiles::importList;

    struct Page {
        std::string file;   // the page file, as the page button's path names it
        std::string parent; // the page file holding that page button
    };
    struct Item {
        std::string page; // the page file the button was put on
        ButtonEntry fields;
        std::string name; // base name of the files made for it (batch file, icon)
        std::string words; // the other words Find knows it by, joined by semicolons
    };

    // A missing ledger is an empty one; false only for a file that cannot be read.
    bool load(const std::string& deskDir);
    bool save(const std::string& deskDir) const;
    // The places an earlier version wrote (page files and button fields by
    // the desk's host path), in the form the desk's pages are read in, so
    // that the buttons and pages of an earlier import are still found.
    void renewPlaces(const Desk& desk);

    std::map<std::string, Page> pages; // by key
    std::map<std::string, Item> items; // by key

    // Same title, path, program, icon, password, key and flags (the
    // position is the user's to change).
    static bool sameFields(const ButtonEntry& a, const ButtonEntry& b);
};
