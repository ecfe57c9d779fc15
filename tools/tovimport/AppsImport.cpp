/*
 * Turns one desktop entry into the item that becomes a button. Its categories choose the section,
 * its name, command and working directory are converted to the forms the desk uses, and the icon
 * file is taken as the caller found it. Both functions work from their arguments alone and keep
 * nothing between calls.
 */
#include "tools/tovimport/AppsImport.h"

#include <algorithm>

#include "core/ImportWords.h"
#include "platform/dos/Dos.h"
#include "tools/tovimport/ButtonTitle.h"
#include "tools/tovimport/DeskText.h"
#include "tools/tovimport/ExecLine.h"
#include "tools/tovimport/GenericIcons.h"

namespace {

// The main categories and the names desktop menus give them.
struct Section {
    const char* category;
    const char* name;
};
constexpr Section sections[] = {
    {"AudioVideo", "Sound & Video"}, {"Audio", "Sound & Video"}, {"Video", "Sound & Video"},
    {"Development", "Programming"},  {"Education", "Education"}, {"Game", "Games"},
    {"Graphics", "Graphics"},        {"Network", "Internet"},    {"Office", "Office"},
    {"Science", "Science"},          {"Settings", "Settings"},   {"System", "System Tools"},
    {"Utility", "Accessories"},
};

} // namespace

// The entry's own order decides, not the table's: {"Game", "Audio"} gives "Games", and a category
// the table lacks is passed over.
std::string AppsImport::sectionOf(const std::vector<std::string>& categories) {
    for (const std::string& c : categories)
        for (const Section& s : sections)
            if (c == s.category) return s.name;
    return "Other";
}

ImportItem AppsImport::itemOf(const DesktopEntry& entry, const std::string& iconFile) {
    ImportItem item;
    item.key = "app:" + entry.id;
    item.section = sectionOf(entry.categories);
    item.title = ButtonTitle::shortened(DeskText::fromUtf8(entry.name));
    item.command = ExecLine::shellCommand(entry.command);
    // A program in a terminal prints into the desk's own terminal: the desk
    // waits for Enter before it comes back, so its last words can be read.
    item.wait = entry.terminal;
    if (!entry.workingDirectory.empty()) {
        std::string dir = Dos::dosPathOf(entry.workingDirectory);
        // The path may come back empty and then stays so; back() must not be called on an empty
        // string.
        if (!dir.empty() && dir.back() != '\\') dir += '\\';
        item.directory = dir;
    }
    item.picture = iconFile;
    item.genericIcon = GenericIcons::application;
    std::vector<std::string> words;
    // A semicolon within a word becomes a comma before the words are joined, so "a;b" goes in as
    // "a,b".
    for (const std::string& word : entry.otherWords) {
        std::string text = DeskText::fromUtf8(word);
        std::replace(text.begin(), text.end(), ';', ',');
        words.push_back(text);
    }
    item.words = ImportWords::joined(words);
    return item;
}
