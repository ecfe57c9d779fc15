/*
 * Searches a folder tree for DOS programs and turns a directory that holds some into at most one
 * launch button. The work has two passes: scanDirectory walks the tree depth first and fills
 * found_, then makeItems picks a program for each entry, gives it a title and has addItem build
 * the button. The second pass relies on the order of found_, parents ahead of what lies below
 * them, to pair an installer with the program it belongs to. Both passes note in skipped why a
 * directory was passed over.
 */
#include "tools/tovimport/DosImport.h"

#include "platform/dos/Dos.h"
#include "tools/tovimport/ButtonTitle.h"
#include "tools/tovimport/DeskText.h"
#include "tools/tovimport/GenericIcons.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string stemOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return upper(dot == std::string::npos ? name : name.substr(0, dot));
}

std::string extensionOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : upper(name.substr(dot));
}

bool isProgram(const std::string& name) {
    const std::string e = extensionOf(name);
    return e == ".EXE" || e == ".COM" || e == ".BAT";
}

// Letters and digits only: "Commander Keen 4" and "KEEN4" meet at "KEEN4".
std::string letters(const std::string& text) {
    std::string out;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// How well a program's name matches the directory's: equal, one the start
// of the other, one inside the other, or not at all. A part of one or two
// letters says nothing.
int nameScore(const std::string& stem, const std::string& dir) {
    // Only dir is normalised here; stem must already have gone through letters.
    const std::string d = letters(dir);
    if (stem.empty() || d.empty()) return 0;
    if (stem == d) return 4;
    // Equality was tested first, so a folder X2 still matches X2.EXE, while GO against GOLF counts
    // for nothing.
    if (std::min(stem.size(), d.size()) < 3) return 0;
    if (d.starts_with(stem) || stem.starts_with(d)) return 3;
    if (d.find(stem) != std::string::npos || stem.find(d) != std::string::npos) return 2;
    return 0;
}

// A program started as DOS starts a name typed without extension: .COM,
// then .EXE, then .BAT.
int kindScore(const std::string& name) {
    const std::string e = extensionOf(name);
    return e == ".COM" ? 3 : e == ".EXE" ? 2 : 1;
}

} // namespace

bool DosImport::isSetupProgram(const std::string& name) {
    const std::string s = stemOf(name);
    // These match as beginnings, so INSTALL2.EXE is caught as well. The three short names further
    // down must match whole, or SETTLERS.EXE would pass for a setup program.
    for (const char* p : {"INSTALL", "INSTAL", "SETUP", "UNINST", "SETSOUND", "SETBLAST", "SETMAIN",
                          "DEINST", "CONFIG", "SETUPS", "IMPORT"})
        if (s.starts_with(p)) return true;
    return s == "INST" || s == "SET" || s == "CFG";
}

std::string DosImport::choose(const std::vector<Program>& programs, const std::string& directory,
                              const std::string& folder) {
    std::vector<Program> candidates;
    for (const Program& p : programs)
        if (!isSetupProgram(p.name)) candidates.push_back(p);
    if (candidates.empty()) candidates = programs; // an installer is all there is
    if (candidates.empty()) return {};
    // Compared from left to right: name match, usual starter name, anything but a batch file,
    // size, and .COM before .EXE only at equal size. In a directory KEEN4, KEEN4.BAT (4) beats a
    // larger KEEN4E.EXE (3), since the name counts before the kind.
    auto score = [&](const Program& p) {
        const std::string stem = letters(stemOf(p.name));
        const int byName = std::max(nameScore(stem, directory), nameScore(stem, folder));
        const bool usual = stem == "START" || stem == "RUN" || stem == "PLAY" || stem == "GO" ||
                           stem == "GAME" || stem == "MAIN";
        return std::make_tuple(byName, usual ? 1 : 0, kindScore(p.name) == 1 ? 0 : 1, p.size,
                               kindScore(p.name));
    };
    const auto best = std::max_element(
        candidates.begin(), candidates.end(), [&](const Program& a, const Program& b) {
            // At equal scores the alphabetically first name counts as the greater, so the choice
            // does not depend on the order in which the directory was listed.
            return score(a) < score(b) || (score(a) == score(b) && a.name > b.name);
        });
    return best->name;
}

// Folders that say where a program lies, not which program it is.
bool DosImport::saysNothing(const std::string& folder) {
    const std::string l = letters(folder);
    if (l.size() < 2) return true;
    for (const char* plain : {"GAME", "GAMES", "BIN", "EXE", "PROG", "PROGRAM", "PROGRAMS", "RUN",
                              "DATA", "FILES", "DOS", "APP", "APPS"})
        if (l == plain) return true;
    return false;
}

std::string DosImport::titleFor(const std::string& program,
                                const std::vector<std::string>& folders) {
    if (folders.size() == 1) return folders[0];
    // Both loops go from the innermost folder outwards and stop before index 0. With GAMES, KEEN,
    // BIN and KEEN4.EXE, BIN scores 0 and KEEN scores 3, so the title is KEEN. An empty folders
    // would make size() - 1 wrap round.
    const std::string stem = letters(stemOf(program));
    // The import's own folder names the page, not one of its programs.
    for (std::size_t i = folders.size() - 1; i >= 1; --i)
        if (nameScore(stem, folders[i]) > 0) return folders[i];
    for (std::size_t i = folders.size() - 1; i >= 1; --i)
        if (!saysNothing(folders[i])) return folders[i];
    // No folder helped, so the file name serves, in its own case, unlike what stemOf returns.
    const std::size_t dot = program.rfind('.');
    return dot == std::string::npos ? program : program.substr(0, dot);
}

void DosImport::scan(const std::string& folder) {
    const std::string name = fs::path(folder).filename().string();
    std::error_code ec;
    // Must be set before the search, which compares the targets of links with it.
    root_ = fs::canonical(folder, ec).string();
    scanDirectory(folder, {name}, 0);
    // Waits for the whole search, because hasProgramBelow looks ahead in found_.
    makeItems();
}

void DosImport::scanDirectory(const std::string& dir, std::vector<std::string> folders, int depth) {
    std::error_code ec;
    const std::string canonical = fs::canonical(dir, ec).string();
    // A link to a folder the search reaches anyway: the folder's own name
    // is the better title.
    if (!ec && depth > 0 && fs::is_symlink(dir, ec) && canonical.starts_with(root_ + "/")) {
        skipped.emplace_back(dir, "a link to a folder searched anyway");
        return;
    }
    // A link out of the tree is followed, but its canonical path is entered only once, which also
    // breaks loops. A link to the import's folder itself ends here too, as that path does not
    // start with root_ and a slash.
    if (!ec) {
        if (std::find(visited_.begin(), visited_.end(), canonical) != visited_.end()) {
            skipped.emplace_back(dir, "reached before through a link");
            return;
        }
        visited_.push_back(canonical);
    }
    std::vector<Program> programs;
    std::vector<std::string> subdirectories;
    // An error in opening or advancing ends the listing without a message; what was read up to
    // then is kept.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (it->is_directory(ec)) {
            if (n.front() != '.') subdirectories.push_back(it->path().string());
        } else if (it->is_regular_file(ec) && isProgram(n)) {
            programs.push_back(Program{n, it->file_size(ec)});
        }
    }
    // Directory listings come in no fixed order; sorting makes the order of the buttons
    // repeatable.
    std::sort(subdirectories.begin(), subdirectories.end());
    // Recorded before descending, so everything found below a directory follows it in found_
    // without a gap.
    if (!programs.empty()) {
        ++read;
        found_.push_back(Found{dir, folders, programs});
    }
    // The import's folder has depth 0, so programs at depth 4 are still collected and only the
    // directories below them are left out.
    if (depth >= deepestFolder) {
        if (!subdirectories.empty()) skipped.emplace_back(dir, "deeper folders are not searched");
        return;
    }
    for (const std::string& sub : subdirectories) {
        std::vector<std::string> below = folders;
        below.push_back(fs::path(sub).filename().string());
        scanDirectory(sub, below, depth + 1);
    }
}

bool DosImport::hasProgramBelow(std::size_t index) const {
    // The slash keeps QUEST2 from counting as below QUEST. The loop may stop at the first path
    // that does not match, since the entries below stand together.
    const std::string prefix = found_[index].dir + "/";
    for (std::size_t i = index + 1; i < found_.size() && found_[i].dir.starts_with(prefix); ++i)
        for (const Program& p : found_[i].programs)
            if (!isSetupProgram(p.name)) return true;
    return false;
}

// An installer whose program lies below it waits for that program's button
// and follows it as its Setup.
void DosImport::makeItems() {
    std::vector<std::pair<std::string, ImportItem>> waiting; // directory prefix, Setup button
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const Found& f = found_[i];
        const std::string chosen = choose(f.programs, f.folders.back(), f.folders.front());
        // choose returns a setup program only if the directory holds nothing else, so the first
        // test means installers alone.
        if (isSetupProgram(chosen) && hasProgramBelow(i)) {
            const std::size_t before = items.size();
            // The word Setup stays whole however long the name.
            constexpr char setup[] = " Setup";
            const std::string name = ButtonTitle::shortened(
                DeskText::fromUtf8(titleFor(chosen, f.folders)), ButtonTitle::capacity - 6);
            addItem(f, chosen, name + setup);
            // addItem shows failure only by adding nothing, hence the comparison of sizes. The
            // finished button is taken out again and kept with its directory as prefix.
            if (items.size() > before) {
                waiting.emplace_back(f.dir + "/", items.back());
                items.pop_back();
            }
            continue;
        }
        const std::size_t before = items.size();
        addItem(f, chosen, DeskText::fromUtf8(titleFor(chosen, f.folders)));
        if (items.size() == before) continue;
        // The first button made from a folder below releases the waiting one, which is erased so
        // that it appears once. A directory that got no button never comes here, and the Setup
        // button waits for the next.
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (f.dir.starts_with(it->first)) {
                items.push_back(it->second);
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Left over when no directory below got a button: these go to the end instead of being lost.
    for (auto& [prefix, item] : waiting)
        items.push_back(item);
}

// The title comes in the desk's character set.
void DosImport::addItem(const Found& found, const std::string& program, const std::string& title) {
    std::string dos = Dos::dosPathOf(found.dir);
    if (dos.empty()) {
        skipped.emplace_back(found.dir, "not on a drive of the desk (TOVANDEL_DRIVES)");
        return;
    }
    if (dos.back() != '\\') dos += '\\';
    // The program as DOS lists it: its 8.3 name in that directory.
    const std::string dosProgram = Dos::dosPathOf((fs::path(found.dir) / program).string());
    // Only the part after the last backslash is the command, as the directory is kept separately;
    // without a DOS path the host name in upper case stands in.
    const std::size_t cut = dosProgram.find_last_of('\\');
    ImportItem item;
    item.key = "dos:" + found.dir;
    item.title = ButtonTitle::shortened(title);
    item.command = cut == std::string::npos ? upper(program) : dosProgram.substr(cut + 1);
    item.shellCommand = false;
    item.batchProgram = extensionOf(program) == ".BAT";
    item.directory = dos;
    item.genericIcon = GenericIcons::dosProgram;
    items.push_back(item);
}
