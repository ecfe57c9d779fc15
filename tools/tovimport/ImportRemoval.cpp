#include "tools/tovimport/ImportRemoval.h"

#include "core/DeskFiles.h"
#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"
#include "tools/tovimport/AppsImport.h"
#include "tools/options/TerminalText.h"
#include "tools/tovimport/GenericIcons.h"
#include "tools/tovimport/WriteFailure.h"

#include <algorithm>
#include <set>

namespace {

// A key of the group itself or of a page beneath it: its sections (/), its
// More pages (#) and its runs of letters (|).
bool groupOrBelow(const std::string& key, const std::string& group) {
    if (key == group) return true;
    return key.size() > group.size() && key.starts_with(group) &&
           (key[group.size()] == '/' || key[group.size()] == '#' || key[group.size()] == '|');
}

bool samePath(const std::string& a, const std::string& b) {
    return ShortNames::sameIgnoringCase(a, b);
}

// The file name a path ends in, in upper case.
std::string lastName(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return ShortNames::upper(cut == std::string::npos ? path : path.substr(cut + 1));
}

} // namespace

bool ImportRemoval::appsItem(const std::string& key) {
    return key.starts_with("app:");
}

bool ImportRemoval::appsPage(const std::string& key) {
    return groupOrBelow(key, AppsImport::groupKey);
}

bool ImportRemoval::dosItem(const std::string& key, const std::string& folder) {
    const std::string own = "dos:" + folder;
    return key == own ||
           (key.starts_with(own) && key.size() > own.size() && key[own.size()] == '/');
}

bool ImportRemoval::dosPage(const std::string& key, const std::string& folder) {
    return groupOrBelow(key, "dos:" + folder);
}

ImportRemoval::ImportRemoval(std::string deskDir, std::FILE* out)
    : deskDir_(std::move(deskDir)), desk_{deskDir_}, out_(out) {}

PageFile& ImportRemoval::page(const std::string& file) {
    auto& slot = pages_[file];
    if (!slot) {
        slot = std::make_unique<PageFile>();
        // A page that cannot be read is never written over (PageFile::write
        // refuses it, and the removal says so).
        (void)slot->read(desk_, file);
    }
    return *slot;
}

void ImportRemoval::removeFilesOf(const std::string& name) {
    if (name.empty()) return;
    for (const char* kind : {".ICN", ".BAT", ".SH"})
        (void)Dos::remove(deskDir_ + name + kind);
}

// A button goes only as the import left it; one changed since is the user's.
void ImportRemoval::removeButtons(const Owns& ownItem) {
    for (auto it = ledger_.items.begin(); it != ledger_.items.end();) {
        if (!ownItem(it->first)) {
            ++it;
            continue;
        }
        const ImportLedger::Item& item = it->second;
        PageFile& p = page(item.page);
        int found = -1;
        for (int i = 0; i <= p.lastIndex() && found < 0; ++i)
            if (ImportLedger::sameFields(p.entries()[i], item.fields)) found = i;
        if (found < 0) ++keptButtons; // changed (or removed) on the desk: the user's now
        if (found >= 0) {
            p.first();
            for (int i = 0; i < found; ++i)
                p.next();
            (void)p.dropCurrent();
            dirty_[item.page] = true;
            removeFilesOf(item.name);
            ++removedButtons;
        }
        it = ledger_.items.erase(it);
    }
}

// A page of the import with nothing left on it goes with its page button.
bool ImportRemoval::removeEmptyPage(const std::string& key) {
    const ImportLedger::Page& known = ledger_.pages[key];
    if (page(known.file).lastIndex() >= 0) return false;
    PageFile& parent = page(known.parent);
    for (int i = 0; i <= parent.lastIndex(); ++i) {
        const ButtonEntry& e = parent.entries()[i];
        if (!e.isPage || !samePath(e.path, known.file)) continue;
        parent.first();
        for (int n = 0; n < i; ++n)
            parent.next();
        (void)parent.dropCurrent();
        dirty_[known.parent] = true;
        break;
    }
    gone_.push_back(known.file);
    dirty_[known.file] = false;
    ++removedPages;
    return true;
}

std::string ImportRemoval::titleOf(const ImportLedger::Page& known) {
    const PageFile& parent = page(known.parent);
    for (int i = 0; i <= parent.lastIndex(); ++i)
        if (parent.entries()[i].isPage && samePath(parent.entries()[i].path, known.file))
            return parent.entries()[i].title;
    return known.file;
}

// The generic pictures imports share (of a page, an application, a DOS
// program) go once no button of the desk shows them: not while another
// import's buttons or pages, or a button of the user's, still name one.
// The desk's pages are walked from its top page, as it shows them; a file
// of that name anywhere counts, so a picture is kept rather than lost.
void ImportRemoval::removeUnusedGenericIcons() {
    std::set<std::string> shown;
    std::set<std::string> seen{ShortNames::upper(deskDir_ + DeskFiles::rootPage)};
    std::vector<std::string> walk{deskDir_ + DeskFiles::rootPage};
    while (!walk.empty()) {
        const std::string file = walk.back();
        walk.pop_back();
        if (std::find(gone_.begin(), gone_.end(), file) != gone_.end()) continue;
        const PageFile& p = page(file);
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            if (!e.icon.empty()) shown.insert(lastName(e.icon));
            if (e.isPage && !e.path.empty() && seen.insert(ShortNames::upper(e.path)).second)
                walk.push_back(e.path);
        }
    }
    for (const char* name : {GenericIcons::page, GenericIcons::application, GenericIcons::dosProgram})
        if (!shown.count(name)) (void)Dos::remove(deskDir_ + name);
}

bool ImportRemoval::write() {
    bool ok = true;
    for (const auto& [file, isDirty] : dirty_)
        if (isDirty && !page(file).write(desk_, file)) {
            std::fprintf(out_, "tovimport: cannot write the page file %s: %s\n", file.c_str(),
                         WriteFailure::reasonFor(file).c_str());
            ok = false;
        }
    for (const std::string& file : gone_)
        (void)Dos::remove(file);
    if (ok) removeUnusedGenericIcons();
    if (!ledger_.save(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot write %s%s: %s\n", deskDir_.c_str(),
                     ImportLedger::fileName,
                     WriteFailure::reasonFor(deskDir_ + ImportLedger::fileName).c_str());
        ok = false;
    }
    return ok;
}

bool ImportRemoval::run(const Owns& ownItem, const Owns& ownPage) {
    if (!ledger_.load(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot read %s%s\n", deskDir_.c_str(),
                     ImportLedger::fileName);
        return false;
    }
    removeButtons(ownItem);
    // Deepest first: a page emptied lets the page above it go too.
    for (bool again = true; again;) {
        again = false;
        for (auto it = ledger_.pages.begin(); it != ledger_.pages.end(); ++it)
            if (ownPage(it->first) && removeEmptyPage(it->first)) {
                ledger_.pages.erase(it);
                again = true;
                break;
            }
    }
    for (auto it = ledger_.pages.begin(); it != ledger_.pages.end();) {
        if (!ownPage(it->first)) {
            ++it;
            continue;
        }
        const PageFile& kept = page(it->second.file);
        ++keptPages;
        std::fprintf(out_, "  kept: the page \"%s\", with %d button(s) you made or changed\n",
                     TerminalText::of(titleOf(it->second)).c_str(), kept.lastIndex() + 1);
        it = ledger_.pages.erase(it);
    }
    return write();
}
