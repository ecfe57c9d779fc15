#include "deskfile/DeskLeftovers.h"

#include "core/DeskFiles.h"
#include "core/DeskLock.h"
#include "core/DosPath.h"
#include "deskfile/DeskPages.h"
#include "deskfile/PageFile.h"
#include "platform/dos/Dos.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t mostBytesOfAnEmptyPage = 16;

std::string upperName(const std::string& path) {
    std::string name = DosPath(path).name();
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

struct SmallPage {
    std::string name;
    std::uint32_t size = 0;
};

// Page files of the desk directory small enough to hold nothing.
std::vector<SmallPage> smallPageFiles(const Desk& desk) {
    std::vector<SmallPage> found;
    DosFind find;
    for (bool more = Dos::findFirst(desk.file("PF-*.*"), AttrArchive | AttrReadOnly, find); more;
         more = Dos::findNext(find))
        if (find.size <= mostBytesOfAnEmptyPage && PageFile::isPageFileName(find.name) &&
            find.name != DeskFiles::rootPage)
            found.push_back({find.name, find.size});
    return found;
}

// Nothing in it: no bytes at all, or a whole page without a button.
bool holdsNothing(const Desk& desk, const SmallPage& file) {
    if (file.size == 0) return true;
    PageFile page;
    return page.read(desk, desk.file(file.name)) && page.lastIndex() < 0;
}

// The names of the desk's page files that a page reached from the top page
// leads to, the top page among them.
std::set<std::string> reachablePages(const Desk& desk) {
    std::set<std::string> reached{DeskFiles::rootPage};
    std::vector<std::string> walk{desk.file(DeskFiles::rootPage)};
    while (!walk.empty()) {
        PageFile page;
        const std::string path = walk.back();
        walk.pop_back();
        (void)page.read(desk, path); // a page that cannot be read leads nowhere
        for (int i = 0; i <= page.lastIndex(); ++i) {
            const ButtonEntry& e = page.entries()[i];
            if (e.isPage && DeskPages::isOwnPageFile(desk, e.path) &&
                reached.insert(upperName(e.path)).second)
                walk.push_back(DeskPages::pagePath(desk, e.path));
        }
    }
    return reached;
}

} // namespace

int DeskLeftovers::removeEmptyOrphanPages(const Desk& desk) {
    // Pages are walked only when such a file is there: most starts find none.
    if (smallPageFiles(desk).empty()) return 0;
    DeskLock lock(desk);
    if (lock.busy()) return 0; // another desk is changing the desk: the next start sweeps
    // Looked at again under the lock: what another desk did meanwhile counts.
    const std::vector<SmallPage> small = smallPageFiles(desk);
    const std::set<std::string> reached = reachablePages(desk);
    int removed = 0;
    for (const SmallPage& file : small)
        if (!reached.count(file.name) && holdsNothing(desk, file) &&
            Dos::remove(desk.file(file.name)))
            ++removed;
    return removed;
}

int DeskLeftovers::removeIconScratch(const Desk& desk) {
    PageFile top;
    (void)top.read(desk, desk.file(DeskFiles::rootPage)); // none: no icon folders of it
    std::set<std::string> folders;
    if (Dos::exists(desk.file("ICONS\\NUL"))) folders.insert(desk.file("ICONS\\"));
    for (int i = 0; i <= top.lastIndex(); ++i) {
        const DosPath icon(top.entries()[i].icon);
        if (!top.entries()[i].icon.empty() && !icon.drive().empty())
            folders.insert(icon.drive() + icon.directory());
    }
    folders.erase(desk.dir); // swept with the start's other leftovers
    int removed = 0;
    for (const std::string& folder : folders)
        removed += Dos::removeLeftoverScratch(folder);
    return removed;
}
