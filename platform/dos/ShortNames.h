#pragma once
// The 8.3 names under which host files appear to DOS programs. A host name
// that is already a valid 8.3 name appears in upper case; any other (too
// long, several dots, spaces, a leading dot, or a second name differing
// only in case) gets a short name "XXXXHH~N.EXT": four characters of the
// name and two hex digits of a hash of it (an extension of more than three
// characters shows as its first two and a '~'). A short name depends on the name
// itself (and, for the rare names whose heads collide, on those few), not on
// the rest of the directory, so it stays the same while other files come and
// go, and resolves back to its host file.

#include <string>
#include <vector>

class ShortNames {
  public:
    // The DOS names for a directory's host names, given sorted by byte
    // order; result i belongs to name i.
    static std::vector<std::string> assign(const std::vector<std::string>& sortedHostNames);
    // True when the name (in any case) is a valid 8.3 name.
    static bool isValid(const std::string& name);
    static std::string upper(const std::string& text);
    static bool sameIgnoringCase(const std::string& a, const std::string& b);
    // The short form of a long name with the given number ("XXXXHH~N.EXT");
    // assign gives each name the lowest number whose form is still free.
    static std::string shortName(const std::string& hostName, int number);
};
