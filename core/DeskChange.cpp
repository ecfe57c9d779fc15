/*
 * Gathers what files held before a change and, when the DeskChange object ends, hands the
 * differences to the undo journal. keepAs filters out repeats and files outside the desk's
 * directory; record then reads each kept file again and compares.
 */
#include "core/DeskChange.h"

#include "core/DeskFiles.h"
#include "core/DeskUndo.h"
#include "platform/dos/Dos.h"

#include <algorithm>

namespace {

std::string ownName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The journal names files by their own name only, so a file is kept only
// when that name in the configuration directory is the very same file.
bool inDeskDirectory(const Desk& desk, const std::string& path) {
    const std::string name = ownName(path);
    // The journal itself is refused, so an entry cannot hold the file it is stored in.
    if (name.empty() || name == DeskFiles::undoJournal) return false;
    const std::string here = Dos::finalHostPath(path);
    return !here.empty() && here == Dos::finalHostPath(desk.file(name));
}

} // namespace

DeskChange::DeskChange(const Desk& desk, const char* label)
    : lock_(desk), desk_(desk), label_(label) {}

// Members are destroyed after this body, so lock_ still exists while record reads the files and
// writes the entry.
DeskChange::~DeskChange() {
    record();
}

bool DeskChange::readWhole(const std::string& path, std::string& bytes) {
    bytes.clear();
    DosFile* file = Dos::open(path, "rb");
    if (!file) return false;
    char buffer[4096];
    for (std::size_t n; (n = Dos::read(buffer, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    Dos::closeAfterReading(file);
    return true;
}

void DeskChange::keep(const std::string& path) {
    std::string before;
    const bool existed = readWhole(path, before);
    keepAs(path, existed, before);
}

void DeskChange::keepNew(const std::string& path) {
    keepAs(path, false, "");
}

void DeskChange::keepAs(const std::string& path, bool existed, const std::string& before) {
    const std::string host = Dos::finalHostPath(path);
    // The first copy wins: a second keep of the same file, even under another spelling of its
    // path, would otherwise store half-changed content as the old one.
    for (const Kept& k : kept_)
        if (k.path == path || (!host.empty() && Dos::finalHostPath(k.path) == host)) return;
    if (!inDeskDirectory(desk_, path)) return;
    Kept kept;
    kept.path = path;
    kept.file.name = ownName(path);
    kept.file.existedBefore = existed;
    kept.file.before = before;
    kept_.push_back(std::move(kept));
}

void DeskChange::record() {
    JournalEntry entry;
    for (Kept& k : kept_) {
        k.file.existsAfter = readWhole(k.path, k.file.after);
        // Existence is compared as well as content, because a missing file and an empty one both
        // give empty bytes.
        if (k.file.existsAfter == k.file.existedBefore && k.file.after == k.file.before) continue;
        entry.files.push_back(std::move(k.file));
    }
    if (entry.files.empty()) return;
    entry.owner = DeskUndo::owner();
    entry.label = label_;
    DeskUndo::record(desk_, std::move(entry));
}
