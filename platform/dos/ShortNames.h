#pragma once
// The names under which host files appear to DOS programs, made as DOSBox
// makes them, so that a name the desk writes (in a launch file, a page, a
// path handed to a DOS program) is the name DOSBox's own shell shows for
// the same file:
//  - the name is taken in upper case (ASCII letters only) without its
//    blanks; a name with more than three characters after its first dot
//    also loses its leading dots;
//  - it stays as it is when it had no blanks, its part before the first
//    dot has at most 8 characters, what follows that dot at most 3, and no
//    name listed before it in the directory already shows under it;
//  - else it becomes the first six characters of its part before the
//    first dot (fewer for a shorter part, and one fewer for each digit of
//    the number past one), '~', a number, and the first three characters
//    after its last dot: "Program Files" -> "PROGRA~1", "x.icnx" ->
//    "X~1.ICN", ".hidden" -> "HIDDEN~1".
// The number is one more than the highest number of the names made so far
// in the directory whose first characters are the same (extension aside),
// taking the names in the order the host lists the directory, as DOSBox
// reads it. So a short name can change when a name that shares its head
// comes or goes, as it does in DOSBox.

#include <string>
#include <vector>

class ShortNames {
  public:
    // The DOS names for a directory's host names, given in the order the
    // host lists the directory; result i belongs to name i.
    static std::vector<std::string> assign(const std::vector<std::string>& listedHostNames);
    // True when the name (in any case) is a valid 8.3 name of plain DOS
    // characters: what a new file may be called.
    static bool isValid(const std::string& name);
    // True when the name shows under itself in upper case unless a name
    // listed before it already does (see above).
    static bool keepsItsName(const std::string& hostName);
    static std::string upper(const std::string& text);
    static bool sameIgnoringCase(const std::string& a, const std::string& b);
};
