#include "tools/tovimport/DeskImport.h"

#include "core/CommandLine.h"
#include "core/DeskFiles.h"
#include "deskfile/RecordPlaces.h"
#include "platform/os/HostFiles.h"
#include "tools/options/TerminalText.h"
#include "tools/tovimport/ImportSave.h"
#include "tools/tovimport/LeftoverSweep.h"
#include "tools/tovimport/LetterGroups.h"
#include "tools/tovimport/WriteFailure.h"

#include <algorithm>
#include <deque>
#include <thread>

namespace {

// The scratch name earlier versions saved the import list under.
constexpr const char* oldLedgerScratch = "IMPORT.$$$";

} // namespace

DeskImport::DeskImport(std::string deskDir, std::FILE* out, bool verbose)
    : session_(std::move(deskDir), out, verbose) {}

DeskImport::~DeskImport() {
    Dos::endReplacingWithoutSync();
}

bool DeskImport::begin() {
    if (!CommandLine::directoryExists(session_.deskDir)) {
        std::fprintf(session_.out, "tovimport: cannot find the desk directory %s\n",
                     session_.deskDir.c_str());
        return false;
    }
    if (!session_.ledger.load(session_.deskDir)) {
        std::fprintf(session_.out, "tovimport: cannot read %s%s\n", session_.deskDir.c_str(),
                     ImportLedger::fileName);
        return false;
    }
    session_.ledger.renewPlaces(session_.desk);
    // What a run cut off left: the scratch files of its saves.
    (void)Dos::removeLeftoverScratch(session_.deskDir);
    (void)Dos::remove(session_.deskDir + oldLedgerScratch);
    if (!session_.folder.open(session_.deskDir)) {
        std::fprintf(session_.out, "tovimport: cannot read the desk directory %s\n",
                     session_.deskDir.c_str());
        return false;
    }
    for (const auto& [key, item] : session_.ledger.items)
        session_.files.reserve(item.name);
    // A desk never started has no top page yet: it is written with the
    // others at the end, and its name is taken.
    if (!session_.folder.has(DeskFiles::rootPage)) {
        session_.pages[session_.deskDir + DeskFiles::rootPage] = std::make_unique<PageFile>();
        session_.folder.added(DeskFiles::rootPage);
    }
    // The icons, batch files and pages are saved each in one step, and
    // flushed to the disk all at once before the import list that names them.
    Dos::beginReplacingWithoutSync();
    return true;
}

bool DeskImport::placedBefore(const ImportItem& a, const ImportItem& b) {
    return a.section != b.section ? a.section < b.section : LetterGroups::before(a.title, b.title);
}

// Sorted by place, moved once each (an item carries its icon's pixels).
std::vector<ImportItem> DeskImport::inPlacingOrder(std::vector<ImportItem> items) {
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return placedBefore(items[a], items[b]);
    });
    std::vector<ImportItem> sorted;
    sorted.reserve(items.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(items[i]));
    return sorted;
}

bool DeskImport::run(const std::string& groupKey, const std::string& groupTitle,
                     std::vector<ImportItem> items,
                     const std::function<void(ImportItem&)>& settle) {
    if (items.empty()) return true; // nothing to show: no empty page on the desk
    const std::string group =
        placer_.subpage(session_.deskDir + DeskFiles::rootPage, groupKey, groupTitle);
    if (group.empty()) {
        std::fprintf(session_.out, "tovimport: no room for \"%s\" on the top page\n",
                     TerminalText::of(groupTitle).c_str());
        return false;
    }
    items = inPlacingOrder(std::move(items));
    std::deque<PageChain> chains;
    std::vector<PageChain*> chainOf(items.size(), nullptr);
    // The import's own page: its buttons, or its sections' page buttons.
    PageChain& top = chains.emplace_back(placer_.chainFrom(groupKey, group, 1));
    top.parent = session_.deskDir + DeskFiles::rootPage;
    top.title = groupTitle;
    std::vector<std::pair<std::size_t, std::size_t>> sections;
    for (std::size_t start = 0, end = 0; start < items.size(); start = end) {
        const std::string& section = items[start].section;
        for (end = start; end < items.size() && items[end].section == section;)
            ++end;
        if (section.empty())
            split_.layout(top, items, start, end - start, chains, chainOf);
        else
            sections.emplace_back(start, end);
    }
    const std::vector<PageChain*> made =
        sections_.placeSections(top, items, sections, chains, chainOf);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (settle) settle(items[i]);
        importItem(*chainOf[i], items[i]);
    }
    for (PageChain* chain : made)
        sections_.forgetIfEmpty(*chain);
    // Pages of the user's buttons a split section had, after its runs.
    for (PageChain& chain : chains)
        for (const auto& [file, title] : chain.keptLinks)
            if (!placer_.linkPage(chain.files.front(), "", title, file, -1))
                std::fprintf(session_.out, "tovimport: no room for a page button to the page %s\n",
                             file.c_str()); // cannot be: its place was kept
    // Pages of the user's buttons the chain has not reached again are
    // shown after its last page.
    for (PageChain& chain : chains)
        while (!chain.reuse.empty())
            if (!placer_.linkReused(chain)) {
                std::fprintf(session_.out, "tovimport: no room for a More button to the page %s\n",
                             chain.reuse.front().c_str());
                return false;
            }
    return true;
}

// No button of the pages but another entry's own starts what the entry
// starts: it was removed, not changed.
bool DeskImport::removedFrom(const PageChain& chain, const ButtonEntry& wanted) {
    const auto imported = [&](const ButtonEntry& e) {
        return std::any_of(
            session_.ledger.items.begin(), session_.ledger.items.end(),
            [&](const auto& item) { return ImportLedger::sameFields(item.second.fields, e); });
    };
    for (const std::string& file : chain.files) {
        const PageFile& p = session_.page(file);
        for (int i = 0; i <= p.lastIndex(); ++i) {
            const ButtonEntry& e = p.entries()[i];
            if (e.program == wanted.program && e.path == wanted.path && !imported(e)) return false;
        }
    }
    return true;
}

// The base name of the entry's files: the one its record has, or the one
// its files kept when it was taken off to be placed again, else a free one.
std::string DeskImport::filesName(const ImportItem& item) {
    const auto record = session_.ledger.items.find(item.key);
    if (record != session_.ledger.items.end() && !record->second.name.empty())
        return record->second.name;
    const auto kept = session_.keptName.find(item.key);
    if (kept != session_.keptName.end()) return kept->second;
    // A name whose files already hold what this entry gets is its own: the
    // files of a run cut off before it saved the list.
    ItemFiles::Plan plan;
    const auto ours = [&](const std::string& candidate) {
        std::string ignored;
        return session_.files.plan(item, candidate, plan, ignored) && session_.files.holds(plan);
    };
    return session_.files.freeName(item.key, ours);
}

void DeskImport::importItem(PageChain& chain, const ImportItem& item) {
    const std::string name = filesName(item);
    ItemFiles::Plan plan;
    std::string why;
    const bool planned = session_.files.plan(item, name, plan, why);
    session_.files.remember(item.key, plan);
    if (!planned) {
        skip(item.title, why);
        return;
    }
    if (!plan.unreadablePicture.empty())
        session_.say("icon not readable, generic icon used", plan.unreadablePicture);
    // In the form the desk reads and writes it (a program named by its host
    // path goes by its DOS name), as the pages and the list are read: else
    // it would never be the same as itself, and every import would update
    // it and its removal keep it as changed by the user.
    ButtonEntry wanted = plan.fields;
    RecordPlaces::settle(session_.desk, wanted);
    if (!updateKnown(chain, item, plan, wanted, name)) placeNew(chain, item, plan, wanted, name);
}

// An entry the ledger knows: its button updated where it is, or left alone
// when the user changed or removed it. False when it is to be placed anew
// (no record, or the page it was put on is gone, or it comes back).
bool DeskImport::updateKnown(const PageChain& chain, const ImportItem& item,
                             const ItemFiles::Plan& plan, const ButtonEntry& wanted,
                             const std::string& name) {
    const auto record = session_.ledger.items.find(item.key);
    if (record == session_.ledger.items.end()) return false;
    // Where it was put: its section's pages, or the page it was put on
    // when its application has moved to another category since.
    PageChain where = chain;
    where.files.push_back(record->second.page);
    std::string file;
    if (ButtonEntry* mine = placer_.find(where, record->second.fields, file)) {
        if (!session_.files.write(plan)) {
            skip(item.title, "cannot write its files in the desk directory");
            return true;
        }
        if (!ImportLedger::sameFields(*mine, wanted)) {
            const std::int16_t x = mine->x, y = mine->y;
            *mine = wanted;
            mine->setPosition(x, y);
            session_.dirty[file] = true;
            ++session_.counts.updated;
            session_.say("updated", TerminalText::of(item.title));
        } else {
            ++session_.counts.unchanged;
        }
        record->second = ImportLedger::Item{file, wanted, name, item.words};
        return true;
    }
    if (!session_.exists(record->second.page) || (session_.restore && removedFrom(where, wanted)))
        return false;
    ++session_.counts.leftAlone;
    session_.say("left alone (changed or removed on the desk)", TerminalText::of(item.title));
    return true;
}

// A button for the entry on its chain, and its files.
void DeskImport::placeNew(PageChain& chain, const ImportItem& item, const ItemFiles::Plan& plan,
                          const ButtonEntry& wanted, const std::string& name) {
    int& remaining = chain.pending;
    std::string file;
    // The same button already there (a ledger lost with its desk kept) is taken over.
    const bool found = placer_.find(chain, wanted, file) != nullptr;
    if (!found && !placer_.place(chain, wanted, remaining, file)) {
        skip(item.title, "no room: the page is full, or the pages are down to the fifth level");
        --remaining;
        return;
    }
    --remaining;
    if (!session_.files.write(plan)) {
        // A button without its files would start nothing: it goes again.
        if (!found) {
            PageFile& p = session_.page(file);
            p.last();
            (void)p.dropCurrent();
        }
        skip(item.title, "cannot write its files in the desk directory");
        return;
    }
    session_.ledger.items[item.key] = ImportLedger::Item{file, wanted, name, item.words};
    session_.files.reserve(name);
    session_.addedHere[name] = item.key;
    if (session_.movedHere.count(item.key)) {
        ++session_.counts.moved;
        session_.say("moved", TerminalText::of(item.title));
        return;
    }
    ++session_.counts.added;
    session_.say("added", TerminalText::of(item.title));
}

// A button added by this run whose new files could not be made would start
// nothing: it goes again, as if it had found no room.
void DeskImport::unwritten(const std::string& name) {
    const auto added = session_.addedHere.find(name);
    if (added == session_.addedHere.end()) {
        skip(name, "cannot write its files in the desk directory");
        return;
    }
    const auto record = session_.ledger.items.find(added->second);
    if (record == session_.ledger.items.end()) return;
    PageFile& p = session_.page(record->second.page);
    for (int i = 0; i <= p.lastIndex(); ++i)
        if (ImportLedger::sameFields(p.entries()[i], record->second.fields)) {
            p.first();
            while (p.entryCursor() < i)
                p.next();
            (void)p.dropCurrent();
            session_.dirty[record->second.page] = true;
            break;
        }
    --(session_.movedHere.count(added->second) ? session_.counts.moved : session_.counts.added);
    skip(record->second.fields.title, "cannot write its files in the desk directory");
    session_.ledger.items.erase(record);
}

bool DeskImport::finish() {
    bool ok = true;
    // The new icons, batch files and scripts, before the pages that name them.
    for (const std::string& name : session_.files.writeNew())
        unwritten(name);
    // A generic icon is made when a button of this run shows it.
    ImportSave save(session_);
    const std::set<std::string> missed = save.makeNewPages(save.genericIconsShown());
    // They go to the disk while the other pages are written; the flush
    // after them then has those pages left to write.
    const std::string host = Dos::hostPath(session_.deskDir);
    std::thread early([host] { (void)HostFiles::syncFileSystem(host); });
    if (!save.writeMissedIcons(missed)) ok = false;
    if (!save.writePages()) ok = false;
    Dos::endReplacingWithoutSync();
    early.join();
    if (!Dos::flushDisk(session_.deskDir)) ok = false;
    if (!session_.ledger.save(session_.deskDir)) {
        std::fprintf(session_.out, "tovimport: cannot write %s%s: %s\n", session_.deskDir.c_str(),
                     ImportLedger::fileName,
                     WriteFailure::reasonFor(session_.deskDir + ImportLedger::fileName).c_str());
        ok = false;
    }
    // Pages no page shows any more, once the page that showed them is saved.
    for (const std::string& file : session_.dropped) {
        const std::string name = session_.folder.nameIn(file);
        if (ok && PageFile::isPageFileName(file) &&
            Dos::remove(name.empty() ? file : session_.folder.pathOf(name)) && !name.empty())
            session_.folder.removed(name);
    }
    LeftoverSweep sweep(session_);
    sweep.files();
    sweep.orphanPages();
    return ok;
}
