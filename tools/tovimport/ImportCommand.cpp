/*
 * Carries out one tovimport command: puts applications or DOS programs on a desk, turns one
 * picture into an icon file, or takes an earlier import back. The options are read first into
 * members, then the first remaining word chooses the job. Both imports settle the desk's directory
 * and gather their buttons without holding the desk's lock, then hand them to one shared step that
 * takes the lock, places the buttons, writes the pages and prints the counts. A removal holds the
 * same lock around its own work, while the picture command touches no desk.
 */
#include "tools/tovimport/ImportCommand.h"

#include "core/Capacity.h"
#include "core/CommandLine.h"
#include "core/DeskDirectory.h"
#include "core/DeskDisplay.h"
#include "core/DeskFiles.h"
#include "core/DeskLock.h"
#include "iconfile/IconFile.h"
#include "iconfile/PictureIcon.h"
#include "platform/dos/Dos.h"
#include "platform/dos/PathKinds.h"
#include "platform/os/BesideThread.h"
#include "platform/os/HostOs.h"
#include "tools/tovimport/ApplicationScan.h"
#include "tools/tovimport/AppsImport.h"
#include "tools/tovimport/ButtonTitle.h"
#include "tools/tovimport/DeskImport.h"
#include "tools/tovimport/DeskText.h"
#include "tools/tovimport/DesktopEntry.h"
#include "tools/tovimport/DosImport.h"
#include "tools/tovimport/EntryIcons.h"
#include "tools/tovimport/ImportRemoval.h"
#include "tools/tovimport/UsersDesk.h"
#include "tools/tovimport/WriteFailure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

namespace fs = std::filesystem;

const char* ImportCommand::helpText() {
    return "Usage: tovimport [--verbose] apps [DESK]\n"
           "       tovimport [--verbose] dos FOLDER [DESK]\n"
           "       tovimport picture FILE OUT.ICN\n"
           "       tovimport remove apps [DESK]\n"
           "       tovimport remove dos FOLDER [DESK]\n"
           "\n"
           "Brings what is already on this machine onto a Tovandel desk.\n"
           "\n"
           "  apps      the installed applications (their desktop entries), on a page\n"
           "            \"Applications\" with one page for each menu category\n"
           "  dos       the DOS programs under FOLDER, one button for each program\n"
           "            directory, on a page named after the folder; they run in DOSBox\n"
           "  picture   turns any picture (PNG, SVG, XPM, JPEG, .ICO, ...) into a\n"
           "            32 x 32 icon file of the desk's 16 colours\n"
           "  remove    takes an import back: its buttons, pages and files go, every\n"
           "            button you changed or added stays\n"
           "\n"
           "DESK is the desk's directory (a host path or a DOS path such as D:\\DESK);\n"
           "without it, the desk that tovan starts without arguments\n"
           "($XDG_DATA_HOME/tovandel). Running an import again updates the buttons it\n"
           "made, adds what is new, and leaves alone every button you made or changed.\n"
           "\n"
           "  --verbose  tell what was added and updated, and why entries were skipped\n"
           "  --restore  bring back imported buttons removed on the desk\n"
           "  --ega      pages of 15 buttons, for a desk shown as EGA (tovan E); without\n"
           "            --ega or --vga, pages hold what the display the desk last ran on\n"
           "            shows (TB.DSP): 15 buttons on EGA, 20 on VGA\n"
           "  --vga      pages of 20 buttons, for a desk shown as VGA\n"
           "  --help     show this text\n";
}

std::string ImportCommand::dosPathOf(const std::string& argument) {
    return PathKinds::dosFormOfArgument(argument, HostOs::workingDirectory());
}

// The desk as the user knows it: its host directory, and the DOS name its
// pages are written under.
std::string ImportCommand::deskPlace(const std::string& dir) {
    const std::string host = Dos::hostPath(dir);
    const std::string dos = dir.size() > 3 ? dir.substr(0, dir.size() - 1) : dir;
    return host.empty() ? dos : host + " (" + dos + ")";
}

// An empty result is the sign of failure; the callers test for it and print `problem` themselves.
std::string ImportCommand::deskDirectory(const std::string& argument, std::string& problem) {
    Desk desk;
    if (!DeskDirectory::settle(argument, HostOs::workingDirectory(), desk, problem)) return {};
    return desk.dir;
}

// Options may stand anywhere, as the words are gathered apart from them: "apps --verbose D:\DESK"
// leaves the two words apps and D:\DESK. With both --ega and --vga given, the last one counts. A
// --help ends the loop at once, before a command has run.
int ImportCommand::run(const std::vector<std::string>& arguments, std::FILE* out) {
    out_ = out;
    // Where the user stands: settling the desk makes the DOS layer's drives
    // anew, and the process follows their current directory, so a folder
    // named relative to this one is made whole from it.
    start_ = HostOs::workingDirectory();
    std::vector<std::string> words;
    for (const std::string& a : arguments) {
        if (a == "--help" || a == "-h") {
            std::fputs(helpText(), out_);
            return 0;
        }
        if (a == "--verbose" || a == "-v")
            verbose_ = true;
        else if (a == "--restore")
            restore_ = true;
        else if (a == "--ega")
            display_ = DeskDisplay::Kind::Ega;
        else if (a == "--vga")
            display_ = DeskDisplay::Kind::Vga;
        else
            words.push_back(a);
    }
    const std::string command = words.empty() ? "" : words[0];
    // A word too many matches no line here and falls through to the help on stderr and exit status
    // 2.
    if (command == "apps" && words.size() <= 2) return apps(words.size() > 1 ? words[1] : "");
    if (command == "dos" && (words.size() == 2 || words.size() == 3))
        return dos(words[1], words.size() > 2 ? words[2] : "");
    if (command == "picture" && words.size() == 3) return picture(words[1], words[2]);
    if (command == "remove" && words.size() >= 2) return remove(words);
    std::fputs(helpText(), stderr);
    return 2;
}

// Prints what place() has copied into totals_, so it comes after that. `read` is the scan's own
// count of sources and is not worked out from the totals.
void ImportCommand::summary(int read, const char* what) {
    std::fprintf(out_,
                 "%d %s read: %d added, %d updated, %d unchanged, %d left alone (changed or "
                 "removed on the desk), %d skipped\n",
                 read, what, totals_.added, totals_.updated, totals_.unchanged, totals_.leftAlone,
                 totals_.skipped);
    if (totals_.moved)
        std::fprintf(out_, "%d button(s) moved onto pages no fuller than the desk's display shows\n",
                     totals_.moved);
    if (totals_.skipped && !verbose_) std::fputs("(--verbose tells why)\n", out_);
}

int ImportCommand::apps(const std::string& desk) {
    std::string problem;
    // Only the default desk is set up here. A desk named on the command line goes straight to
    // deskDirectory, which reports it when it cannot be used.
    if (desk.empty() && !UsersDesk::setUp(out_, problem)) {
        std::fprintf(stderr, "tovimport: %s\n", problem.c_str());
        return 1;
    }
    const std::string dir = deskDirectory(desk, problem);
    if (dir.empty()) {
        std::fprintf(stderr, "tovimport: %s\n", problem.c_str());
        return 1;
    }
    ApplicationScan scan;
    std::fprintf(out_, "Reading the desktop entries of %zu folders...\n",
                 ApplicationScan::folders().size());
    scan.run();
    // The pictures are looked up in the icon themes meanwhile.
    std::vector<std::string> iconNames;
    for (const DesktopEntry& entry : scan.shown)
        iconNames.push_back(entry.icon);
    // The thread reads iconNames and fills `pictures` by reference, so neither may be touched
    // between here and the join. Its result has one list for each icon name, in the order of
    // scan.shown.
    std::vector<std::vector<std::string>> pictures;
    BesideThread lookUp([&] { pictures = EntryIcons::candidates(iconNames); });
    // In the order they are placed, so that the icons, converted in that
    // order while the buttons are placed, are there as each button needs its own.
    std::vector<std::size_t> order(scan.shown.size());
    std::vector<ImportItem> items;
    items.reserve(scan.shown.size());
    for (std::size_t i = 0; i < scan.shown.size(); ++i) {
        // The picture is left empty for now, as the lookup is still running; settle fills it in
        // later.
        items.push_back(AppsImport::itemOf(scan.shown[i], ""));
        order[i] = i;
    }
    // Numbers are sorted instead of the items, so that the same order can be given to the pictures
    // afterwards. With the order 2, 0, 1, item 2 is placed first under number 0, and pictures[2]
    // becomes the first list in inOrder. Entries that compare equal keep the order of the scan.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return DeskImport::placedBefore(items[a], items[b]);
    });
    std::vector<ImportItem> placed;
    placed.reserve(items.size());
    std::unordered_map<std::string, std::size_t> numberOf;
    for (const std::size_t i : order) {
        // The key is noted before the item is moved from, as a moved string no longer holds it.
        // The number is the item's position in `placed`, and so also that of its pictures in
        // inOrder.
        numberOf[items[i].key] = placed.size();
        placed.push_back(std::move(items[i]));
    }
    items = std::move(placed);
    // From here on `pictures` is complete and belongs to this thread again.
    lookUp.join();
    std::vector<std::vector<std::string>> inOrder;
    inOrder.reserve(order.size());
    for (const std::size_t i : order)
        inOrder.push_back(std::move(pictures[i]));
    EntryIcons icons(std::move(inOrder));
    // Handed to the importer to give an item its picture. It finds the number by key, because the
    // importer has the items by then. Without a usable picture, item.picture stays empty and
    // `converted` false, which means the generic icon. It refers to `icons` and `numberOf`, which
    // live until place() has returned.
    const auto settle = [&](ImportItem& item) {
        const auto number = numberOf.find(item.key);
        if (number == numberOf.end()) return;
        const EntryIcons::Found& found = icons.of(number->second);
        item.picture = found.picture;
        if (!found.picture.empty()) {
            item.pixels = found.pixels;
            item.converted = true;
        }
    };
    std::fprintf(out_, "Putting %zu applications on the desk in %s...\n", items.size(),
                 deskPlace(dir).c_str());
    std::vector<std::pair<std::string, std::string>> skipped;
    for (const DesktopEntry& entry : scan.skipped)
        skipped.emplace_back(entry.id, entry.skipReason);
    return place(dir, AppsImport::groupKey, AppsImport::pageTitle, std::move(items), skipped,
                 scan.read, "desktop entries", settle);
}

int ImportCommand::dos(const std::string& folder, const std::string& desk) {
    std::string problem;
    if (desk.empty() && !UsersDesk::setUp(out_, problem)) {
        std::fprintf(stderr, "tovimport: %s\n", problem.c_str());
        return 1;
    }
    const std::string dir = deskDirectory(desk, problem);
    // A host path is completed from start_ and not from the present working directory, which
    // deskDirectory may have changed just above.
    const std::string host = PathKinds::isHostArgument(folder)
                                 ? PathKinds::absoluteHost(folder, start_)
                                 : Dos::hostPath(folder);
    std::error_code ec;
    // One test covers both failures, but `problem` is filled for the desk only, so a missing
    // folder gets its own message.
    if (dir.empty() || host.empty() || !fs::is_directory(host, ec)) {
        std::fprintf(stderr, "tovimport: %s\n",
                     dir.empty() ? problem.c_str() : ("cannot find the folder " + folder).c_str());
        return 1;
    }
    const std::string absolute = fs::absolute(host, ec).lexically_normal().string();
    // Links are resolved so that a folder has one key however it was named. "dos:" and this path
    // mark the import's page, and remove() builds the same path again to find it; a change to one
    // needs the same change in the other.
    const std::string canonical = fs::canonical(absolute, ec).string();
    std::fprintf(out_, "Looking for DOS programs in %s...\n", canonical.c_str());
    DosImport scan;
    scan.scan(canonical);
    std::fprintf(out_, "Putting %zu programs on the desk in %s...\n", scan.items.size(),
                 deskPlace(dir).c_str());
    std::string title = fs::path(canonical).filename().string();
    // The root folder "/" has no last name, so the whole path serves as the title.
    if (title.empty()) title = canonical;
    // The title is converted before it is shortened, so that its length is measured in the desk's
    // characters and not in UTF-8 bytes. No settle function is passed: the scan's items go in as
    // they are.
    return place(dir, "dos:" + canonical, ButtonTitle::shortened(DeskText::fromUtf8(title)),
                 std::move(scan.items), scan.skipped, scan.read, "program directories");
}

// Under the desk's lock: the buttons onto the desk, then the summary.
int ImportCommand::place(const std::string& dir, const std::string& groupKey,
                         const std::string& groupTitle, std::vector<ImportItem> items,
                         const std::vector<std::pair<std::string, std::string>>& skipped, int read,
                         const char* what, const std::function<void(ImportItem&)>& settle) {
    // The desk's own lock, held from the first read of its pages to the
    // last write, so that a desk open meanwhile never sees a page half done.
    const Desk desk{dir};
    // Held until this function returns, which takes in finish() and the summary.
    DeskLock lock(desk);
    if (lock.busy()) {
        std::fprintf(stderr, "tovimport: another desk is changing the desk just now; nothing was "
                             "changed: try again\n");
        return 1;
    }
    DeskImport importer(dir, out_, verbose_);
    if (restore_) importer.restoreRemoved();
    // --ega or --vga goes before the display the desk has recorded. The page size and --restore
    // are both handed over before begin().
    const DeskDisplay::Kind shown =
        display_ != DeskDisplay::Kind::Unknown ? display_ : DeskDisplay::read(desk);
    importer.holdPerPage(DeskDisplay::pageButtons(shown));
    if (shown == DeskDisplay::Kind::Ega)
        std::fprintf(out_, "Pages of %d buttons, for a desk shown as EGA (640x350)\n",
                     DeskDisplay::egaButtons);
    if (!importer.begin()) return 1;
    for (const auto& [name, why] : skipped)
        importer.skip(name, why);
    const bool placed = importer.run(groupKey, groupTitle, std::move(items), settle);
    // Called even when run() has failed, and the summary is printed in either case; the exit
    // status is 0 only when both succeeded.
    const bool written = importer.finish();
    const DeskImport::Counts& c = importer.counts();
    // Filled by position, so the values must stay in the order in which Totals declares its
    // members.
    totals_ = Totals{c.added, c.updated, c.unchanged, c.leftAlone, c.skipped, c.moved};
    summary(read, what);
    return placed && written ? 0 : 1;
}

int ImportCommand::picture(const std::string& file, const std::string& out) {
    const std::string from = dosPathOf(file), to = dosPathOf(out);
    IconPixels pixels{};
    // Gives each pixel a known value before a reader gets the array.
    for (auto& column : pixels)
        column.fill(8);
    IconReadResult result = IconFile::read(from, pixels);
    // The desk's own icon format is tried first, and the general picture reader only when that
    // fails. The latter takes a host path, so the DOS path is turned back into one.
    if (result != Loaded && PictureIcon::read(Dos::hostPath(from), pixels)) result = Loaded;
    if (result != Loaded) {
        std::fprintf(stderr, "tovimport: cannot read %s as a picture\n", file.c_str());
        return 1;
    }
    // The reason for a failure is sought under the name with the default extension, and the
    // success line below prints that name too.
    if (!IconFile::write(to, pixels)) {
        std::fprintf(stderr, "tovimport: cannot write %s: %s\n", out.c_str(),
                     WriteFailure::reasonFor(IconFile::withDefaultExtension(to)).c_str());
        return 1;
    }
    std::fprintf(out_, "%s -> %s\n", file.c_str(), IconFile::withDefaultExtension(to).c_str());
    return 0;
}

// Under the desk's lock, as an import.
int ImportCommand::remove(const std::vector<std::string>& words) {
    const bool apps = words[1] == "apps";
    std::string problem;
    // The desk is the last word, but only when there is one beyond those the command needs.
    // "remove dos /games" has three words and means the default desk; a fourth word names another.
    // The default desk is not set up here, unlike in an import.
    const std::string dir =
        deskDirectory(words.size() > (apps ? 2u : 3u) ? words.back() : "", problem);
    if (dir.empty()) {
        std::fprintf(stderr, "tovimport: %s\n", problem.c_str());
        return 1;
    }
    std::string folder;
    if (!apps) {
        const std::string host = PathKinds::isHostArgument(words[2])
                                     ? PathKinds::absoluteHost(words[2], start_)
                                     : Dos::hostPath(words[2]);
        std::error_code ec;
        const std::string absolute = fs::absolute(host, ec).lexically_normal().string();
        // Unlike canonical, this also works for a folder that has since been deleted, so its
        // import can still be taken back.
        folder = fs::weakly_canonical(absolute, ec).string();
        // A path that no longer exists can keep its closing slash: "/games/old/" becomes
        // "/games/old", as the import's key has it. The root "/" stays whole.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
    }
    const Desk desk{dir};
    DeskLock lock(desk);
    if (lock.busy()) {
        std::fprintf(stderr, "tovimport: %s\n", DeskLock::busyMessage);
        return 1;
    }
    ImportRemoval removal(dir, out_);
    // The two functions passed decide by key which buttons and which pages belong to this import;
    // the removal leaves the others alone.
    const bool done =
        apps ? removal.run(ImportRemoval::appsItem, ImportRemoval::appsPage)
             : removal.run([&](const std::string& k) { return ImportRemoval::dosItem(k, folder); },
                           [&](const std::string& k) { return ImportRemoval::dosPage(k, folder); });
    // Printed even when the removal failed; only the exit status tells the two apart.
    std::fprintf(out_,
                 "%d button(s) and %d page(s) removed; kept %d button(s) changed or removed on "
                 "the desk and %d page(s) holding buttons you made or changed\n",
                 removal.removedButtons, removal.removedPages, removal.keptButtons,
                 removal.keptPages);
    return done ? 0 : 1;
}
