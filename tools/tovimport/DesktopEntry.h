#pragma once
// One installed application as its desktop entry describes it, read with
// GLib's key-file reader: the name in the user's language, the command with
// its quoting undone, the working directory, the icon, whether it wants a
// terminal, and its categories. An entry that must not be shown says why.

#include <string>
#include <vector>

class DesktopEntry {
  public:
    // Reads the file; false with `skipReason` set when the entry is not an
    // application to show (or cannot be read).
    bool read(const std::string& file);

    std::string id;                   // desktop-file id, e.g. "org.example.Editor.desktop"
    std::string file;                 // where it was read from
    std::string name;                 // UTF-8
    std::vector<std::string> command; // the program and its arguments
    std::string workingDirectory;     // Path, empty for none
    std::string icon;                 // Icon: a name or a full path
    bool terminal = false;
    std::vector<std::string> categories;
    // Other words it is known by, in the user's language: GenericName
    // ("Mail Client") and Keywords, for Find.
    std::vector<std::string> otherWords;
    std::string skipReason;

  private:
    bool shownOnThisDesktop(void* keyFile);
    bool tryExecFound(const std::string& tryExec) const;
};
