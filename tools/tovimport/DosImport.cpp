/*
 * Walks a folder tree and makes one item for each directory that holds DOS programs and can be
 * reached by a DOS path. scan() starts the recursion in scanDirectory(), which lists a directory,
 * lets choose() pick one program by a ranking, and then goes down into the subdirectories. Results
 * gather in items, skipped and read, which are never cleared here, so a second scan adds to the
 * first.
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

// Cuts at the last dot only: "keen4.exe" gives "KEEN4", and "game.v2.exe" gives "GAME.V2".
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
    // Only the directory's name is reduced here; stem must already have gone through letters(), as
    // choose() does it. "KEEN4" against "Commander Keen 4" then compares with "COMMANDERKEEN4" and
    // scores 2, being inside it.
    const std::string d = letters(dir);
    if (stem.empty() || d.empty()) return 0;
    if (stem == d) return 4;
    // Equality is tested before this length rule, so a program PQ in a directory PQ still scores
    // 4.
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

// The listed names match as beginnings, so SETUP2.EXE counts too. The short ones below must be the
// whole stem, otherwise SETTLERS.EXE would be taken for a setup program because of its "SET".
bool DosImport::isSetupProgram(const std::string& name) {
    const std::string s = stemOf(name);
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
    // Tuples compare from left to right: the name match first, then a customary starter name, then
    // anything but a batch file, then the larger file, and .COM before .EXE only at equal size.
    // With KEEN4.BAT and KEEN4.EXE in KEEN4 both get 4 and 0, and the third value decides for the
    // .EXE.
    auto score = [&](const Program& p) {
        const std::string stem = letters(stemOf(p.name));
        const int byName = std::max(nameScore(stem, directory), nameScore(stem, folder));
        const bool usual = stem == "START" || stem == "RUN" || stem == "PLAY" || stem == "GO" ||
                           stem == "GAME" || stem == "MAIN";
        return std::make_tuple(byName, usual ? 1 : 0, kindScore(p.name) == 1 ? 0 : 1, p.size,
                               kindScore(p.name));
    };
    // At equal scores the name later in the alphabet counts as the smaller one, so the first name
    // wins whatever order the directory was listed in.
    const auto best = std::max_element(
        candidates.begin(), candidates.end(), [&](const Program& a, const Program& b) {
            return score(a) < score(b) || (score(a) == score(b) && a.name > b.name);
        });
    return best->name;
}

// The folder has to come without a slash at its end: filename() of "/srv/games/" is empty, and the
// name is used both as a title and for matching programs.
void DosImport::scan(const std::string& folder) {
    const std::string name = fs::path(folder).filename().string();
    scanDirectory(folder, name, 0);
}

void DosImport::scanDirectory(const std::string& dir, const std::string& folderName, int depth) {
    std::vector<Program> programs;
    std::vector<std::string> subdirectories;
    std::error_code ec;
    // With the error code an unreadable directory ends the loop instead of throwing, and is
    // treated as if it held nothing more.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (it->is_directory(ec)) {
            if (n.front() != '.') subdirectories.push_back(it->path().string());
        } else if (it->is_regular_file(ec) && isProgram(n)) {
            programs.push_back(Program{n, it->file_size(ec)});
        }
    }
    // Directory listings come in no fixed order; sorting gives the items the same order on each
    // run.
    std::sort(subdirectories.begin(), subdirectories.end());
    const std::string dirName = fs::path(dir).filename().string();
    if (!programs.empty()) {
        ++read;
        const std::string chosen = choose(programs, dirName, folderName);
        std::string dos = Dos::dosPathOf(dir);
        if (dos.empty()) {
            skipped.emplace_back(dir, "not on a drive of the desk (TOVANDEL_DRIVES)");
        } else {
            if (dos.back() != '\\') dos += '\\';
            // The program as DOS lists it: its 8.3 name in that directory.
            const std::string dosProgram = Dos::dosPathOf((fs::path(dir) / chosen).string());
            const std::size_t cut = dosProgram.find_last_of('\\');
            ImportItem item;
            // The key holds the directory and not the program, so it stays the same when another
            // program is chosen there later.
            item.key = "dos:" + dir;
            item.title =
                ButtonTitle::shortened(DeskText::fromUtf8(depth == 0 ? folderName : dirName));
            // Without a DOS path for the program, the host's own name in capitals serves as the
            // command.
            item.command = cut == std::string::npos ? upper(chosen) : dosProgram.substr(cut + 1);
            item.shellCommand = false;
            item.batchProgram = extensionOf(chosen) == ".BAT";
            item.directory = dos;
            item.genericIcon = GenericIcons::dosProgram;
            items.push_back(item);
        }
    }
    // The folder itself is depth 0, so directories four levels below it are still read and only
    // theirs are reported as left out. The limit also ends the recursion when a symbolic link
    // leads back up the tree, since is_directory() follows links.
    if (depth >= deepestFolder) {
        if (!subdirectories.empty()) skipped.emplace_back(dir, "deeper folders are not searched");
        return;
    }
    for (const std::string& sub : subdirectories)
        scanDirectory(sub, folderName, depth + 1);
}
