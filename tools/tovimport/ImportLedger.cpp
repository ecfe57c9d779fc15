/*
 * Keeps the list of imported pages and buttons as text, one tab-separated line for each, and turns
 * it into two maps and back. Loading replaces what the maps held; callers then change the maps
 * directly, and nothing reaches the disk until they are saved. The maps are sorted by key, so the
 * same content gives the same text, which lets a save see that nothing has changed.
 */
#include "tools/tovimport/ImportLedger.h"

#include "core/ImportWords.h"
#include "core/TabFields.h"
#include "deskfile/RecordPlaces.h"
#include "platform/dos/Dos.h"

#include <vector>

namespace {

// The order must match readFlags: a page button with no other flag set is written as "1,0,0,0".
std::string flags(const ButtonEntry& e) {
    return std::to_string(e.isPage) + "," + std::to_string(e.waitAfter) + "," +
           std::to_string(e.askVariables) + "," + std::to_string(e.isBatchFile);
}

void readFlags(const std::string& text, ButtonEntry& e) {
    // Numbers missing from the text stay 0: "1,1" gives a page button that waits, with the other
    // two flags off.
    int v[4] = {0, 0, 0, 0};
    std::sscanf(text.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
    e.isPage = static_cast<std::int16_t>(v[0]);
    e.waitAfter = static_cast<std::int16_t>(v[1]);
    e.askVariables = static_cast<std::int16_t>(v[2]);
    e.isBatchFile = static_cast<std::int16_t>(v[3]);
}

} // namespace

// ImportRemoval takes the first button on the page that passes this test as the import's own. A
// password or key set on the desk is enough to make the button the user's.
bool ImportLedger::sameFields(const ButtonEntry& a, const ButtonEntry& b) {
    return a.title == b.title && a.path == b.path && a.program == b.program && a.icon == b.icon &&
           a.password == b.password && a.key == b.key && a.isPage == b.isPage &&
           a.waitAfter == b.waitAfter && a.askVariables == b.askVariables &&
           a.isBatchFile == b.isBatchFile;
}

bool ImportLedger::load(const std::string& deskDir) {
    pages.clear();
    items.clear();
    const std::string host = Dos::hostPath(deskDir + fileName);
    if (host.empty() || !Dos::exists(deskDir + fileName)) return true;
    DosFile* file = Dos::open(deskDir + fileName, "rb");
    if (!file) return false;
    std::string text;
    // A negative value is the end of the file, so c must stay an int until it has been tested.
    for (int c; (c = Dos::getChar(file)) >= 0;)
        text += static_cast<char>(c);
    Dos::closeAfterReading(file);
    for (const std::string& line : TabFields::lines(text)) {
        const std::vector<std::string> f = TabFields::split(line);
        // Lines starting with neither P nor I, such as the two # lines at the top, are passed
        // over, as are lines with too few fields. If a key comes twice, the later line counts.
        if (f[0] == "P" && f.size() >= 4) {
            pages[f[1]] = Page{f[2], f[3]};
        } else if (f[0] == "I" && f.size() >= 11) {
            Item item;
            item.page = f[2];
            item.fields.title = f[3];
            item.fields.path = f[4];
            item.fields.program = f[5];
            item.fields.icon = f[6];
            item.fields.password = f[7];
            item.fields.key = f[8];
            readFlags(f[9], item.fields);
            item.name = f[10];
            // The words are optional: a line that ends with the name still loads, with no words.
            if (f.size() > ImportWords::wordsField) item.words = f[ImportWords::wordsField];
            items[f[1]] = item;
        }
    }
    return true;
}

bool ImportLedger::save(const std::string& deskDir) const {
    std::string text = "# What tovimport put on this desk. Kept so that its next run updates\n"
                       "# its own buttons only.\n";
    for (const auto& [key, p] : pages)
        text += "P\t" + TabFields::escaped(key) + "\t" + TabFields::escaped(p.file) + "\t" + TabFields::escaped(p.parent) + "\n";
    for (const auto& [key, i] : items) {
        const ButtonEntry& e = i.fields;
        text += "I\t" + TabFields::escaped(key) + "\t" + TabFields::escaped(i.page) + "\t" + TabFields::escaped(e.title) + "\t" +
                TabFields::escaped(e.path) + "\t" + TabFields::escaped(e.program) + "\t" + TabFields::escaped(e.icon) + "\t" +
                TabFields::escaped(e.password) + "\t" + TabFields::escaped(e.key) + "\t" + flags(e) + "\t" +
                TabFields::escaped(i.name) + "\t" + TabFields::escaped(i.words) + "\n";
    }
    const std::string path = deskDir + fileName;
    // An import that changed nothing leaves the file as it was.
    if (DosFile* old = Dos::open(path, "rb")) {
        // The list is written in text mode, so its lines may end in CR LF while `text` has LF
        // alone. Without dropping the CR, the two would never match.
        std::string before;
        for (int c; (c = Dos::getChar(old)) >= 0;)
            if (c != '\r') before += static_cast<char>(c);
        Dos::closeAfterReading(old);
        if (before == text) return true;
    }
    // Through a scratch file of this run that takes the list's place in one
    // step: a run cut off leaves the old list or the new one.
    DosFile* file = Dos::openReplace(path, "wt");
    if (!file) return false;
    // A short write is passed on to commitReplace as false.
    const bool written = Dos::write(text.data(), text.size(), file) == text.size();
    return Dos::commitReplace(file, written);
}

void ImportLedger::renewPlaces(const Desk& desk) {
    // A bare page name is wrapped in a page button, so that RecordPlaces treats it just like the
    // path of a button read from a page.
    const auto renewPage = [&](std::string& name) {
        ButtonEntry page;
        page.isPage = 1;
        page.path = name;
        RecordPlaces::settle(desk, page);
        name = page.path;
    };
    for (auto& [key, page] : pages) {
        renewPage(page.file);
        renewPage(page.parent);
    }
    // Only the values change, never the keys, so both maps can be altered while they are walked.
    for (auto& [key, item] : items) {
        renewPage(item.page);
        RecordPlaces::settle(desk, item.fields);
    }
}
