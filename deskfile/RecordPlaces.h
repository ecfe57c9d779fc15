#pragma once
// The places a button record names (its directory, its program, its icon,
// the page file of a page button) in the one form this version writes:
// DOS names, a place inside the desk directory on the desk's own drive
// ("D:\PF-AA.AAE", "D:\HTOP.ICN"), any other on the drive that maps it
// ("C:\HOME\ME\GAMES\"). So a desk moved or copied anywhere keeps working
// and changes only itself, and a launch file names what DOS can find.
//
// Earlier versions stored a host directory followed by DOS names
// ("/home/me/desk\HTOP.ICN"), host paths as the user typed them, and page
// files by a drive the desk no longer has ("D:\DESK\PF-AA.AAB"). Such a
// record is read into the new form, so that the first change of its page
// writes it anew.

#include <string>

#include "core/Desk.h"
#include "deskfile/ButtonEntry.h"

class RecordPlaces {
  public:
    // A record as read from a page file, its places put in the new form.
    static void settle(const Desk& desk, ButtonEntry& entry);

    // What a user typed into a Path or Icon field, in the form it is
    // stored: a host path becomes its DOS name on the drive that holds it
    // (with the short names DOS shows for long or lower-case names); a DOS
    // path stays as typed. Empty when no drive holds a host path.
    static std::string typedPlace(const std::string& text);
    // The same for a Program field, a command: a host path that names an
    // existing file as a whole, else the command's first word, is turned
    // into its DOS name; the rest stays as typed.
    static std::string typedCommand(const std::string& text);
};
