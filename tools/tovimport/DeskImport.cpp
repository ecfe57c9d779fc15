#include "tools/tovimport/DeskImport.h"

#include "core/Capacity.h"
#include "core/CommandLine.h"
#include "core/DeskFiles.h"
#include "iconfile/IconFile.h"
#include "iconfile/PictureIcon.h"
#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"
#include "tools/tovimport/DeskText.h"
#include "tools/tovimport/ExecLine.h"
#include "tools/tovimport/GenericIcons.h"
#include "tools/tovimport/WriteFailure.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

constexpr int pageSize = PageFile::capacity;
// A line of a batch file holds at most this much (the command line of DOS).
constexpr std::size_t batchLineCapacity = 127;

// A % in a launch or batch file would be taken for a batch parameter.
std::string doubledPercent(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '%' ? std::string("%%") : std::string(1, c);
    return out;
}

// DOS names: the same file whatever the case.
bool samePath(const std::string& a, const std::string& b) {
    return ShortNames::sameIgnoringCase(a, b);
}

int pageButtonIndex(const PageFile& page, const std::string& file) {
    for (int i = 0; i <= page.lastIndex(); ++i)
        if (page.entries()[i].isPage && samePath(page.entries()[i].path, file)) return i;
    return -1;
}

} // namespace

DeskImport::DeskImport(std::string deskDir, std::FILE* out, bool verbose)
    : deskDir_(std::move(deskDir)), desk_{deskDir_}, out_(out), verbose_(verbose) {}

bool DeskImport::begin() {
    if (!CommandLine::directoryExists(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot find the desk directory %s\n", deskDir_.c_str());
        return false;
    }
    if (!ledger_.load(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot read %s%s\n", deskDir_.c_str(),
                     ImportLedger::fileName);
        return false;
    }
    // The top page exists on every desk that has been started once.
    const std::string root = deskDir_ + DeskFiles::rootPage;
    if (!Dos::exists(root) && !PageFile::createEmpty(desk_, root)) {
        std::fprintf(out_, "tovimport: cannot write to the desk directory %s: %s\n",
                     deskDir_.c_str(), WriteFailure::reasonFor(root).c_str());
        return false;
    }
    return true;
}

PageFile& DeskImport::page(const std::string& file) {
    auto& slot = pages_[file];
    if (!slot) {
        slot = std::make_unique<PageFile>();
        slot->read(desk_, file);
    }
    return *slot;
}

void DeskImport::say(const char* verb, const std::string& what) {
    if (verbose_) std::fprintf(out_, "  %s: %s\n", verb, what.c_str());
}

void DeskImport::skip(const std::string& what, const std::string& reason) {
    ++counts_.skipped;
    if (verbose_) std::fprintf(out_, "  skipped: %s: %s\n", what.c_str(), reason.c_str());
}

// A new page file and its page button on the parent page, at the grid place
// given (the next free one when x < 0).
std::string DeskImport::newPage(const std::string& parent, const std::string& key,
                                const std::string& title, int x, int y) {
    PageFile& p = page(parent);
    std::string file;
    if (p.lastIndex() >= pageSize - 1 || !PageFile::newPageName(desk_, file) ||
        !PageFile::createEmpty(desk_, file))
        return {};
    const int n = p.lastIndex() + 1;
    const std::string icon = deskDir_ + GenericIcons::page;
    p.last();
    p.add(x < 0 ? PageFile::gridX(n) : x, x < 0 ? PageFile::gridY(n) : y, title, file, "",
          icon.size() <= Capacity::icon ? icon : "", "", "", 1, 0, 0, 0);
    dirty_[parent] = true;
    ledger_.pages[key] = ImportLedger::Page{file, parent};
    return file;
}

// The page of a page button made earlier (found by its file, whatever the
// user retitled it), else one of that title already on the parent page;
// empty when there is none.
std::string DeskImport::existingPage(const std::string& parent, const std::string& key,
                                     const std::string& title) {
    PageFile& p = page(parent);
    if (auto known = ledger_.pages.find(key); known != ledger_.pages.end())
        if (pageButtonIndex(p, known->second.file) >= 0 && Dos::exists(known->second.file))
            return known->second.file;
    for (int i = 0; i <= p.lastIndex(); ++i) {
        const ButtonEntry& e = p.entries()[i];
        if (e.isPage && e.title == title && !e.path.empty()) {
            ledger_.pages[key] = ImportLedger::Page{e.path, parent};
            return e.path;
        }
    }
    return {};
}

// The page, made when there is none yet.
std::string DeskImport::subpage(const std::string& parent, const std::string& key,
                                const std::string& title) {
    const std::string found = existingPage(parent, key, title);
    return found.empty() ? newPage(parent, key, title, -1, -1) : found;
}

DeskImport::Chain DeskImport::chainFrom(const std::string& key, const std::string& first,
                                        int level) {
    Chain chain{key, {first}, level, {}, {}};
    for (int n = 1;; ++n) {
        auto more = ledger_.pages.find(key + "#" + std::to_string(n));
        if (more == ledger_.pages.end() || !samePath(more->second.parent, chain.files.back()) ||
            pageButtonIndex(page(chain.files.back()), more->second.file) < 0)
            break;
        chain.files.push_back(more->second.file);
    }
    return chain;
}

// A "More" page button in the 20th place of the chain's last page.
bool DeskImport::extend(Chain& chain) {
    const std::string last = chain.files.back();
    const std::string key = chain.key + "#" + std::to_string(chain.files.size());
    const std::string file =
        newPage(last, key, moreTitle, PageFile::gridX(pageSize - 1), PageFile::gridY(pageSize - 1));
    if (file.empty()) return false;
    chain.files.push_back(file);
    return true;
}

// A full last page whose 20th button is one of ours, as we left it: that
// button moves on to a new page, and "More" takes its place.
bool DeskImport::makeRoom(Chain& chain) {
    const std::string last = chain.files.back();
    PageFile& p = page(last);
    const ButtonEntry moved = p.entries()[pageSize - 1];
    auto ours = std::find_if(ledger_.items.begin(), ledger_.items.end(), [&](const auto& item) {
        return samePath(item.second.page, last) &&
               ImportLedger::sameFields(item.second.fields, moved);
    });
    if (ours == ledger_.items.end()) return false;
    p.last();
    p.removeCurrent(desk_);
    dirty_[last] = true;
    if (!extend(chain)) return false;
    PageFile& next = page(chain.files.back());
    next.last();
    next.add(PageFile::gridX(0), PageFile::gridY(0), moved.title, moved.path, moved.program,
             moved.icon, moved.password, moved.key, moved.isPage, moved.waitAfter,
             moved.askVariables, moved.isBatchFile);
    dirty_[chain.files.back()] = true;
    ours->second.page = chain.files.back();
    return true;
}

bool DeskImport::place(Chain& chain, const ButtonEntry& f, int remaining, std::string& placed) {
    // A section's page is made with its first button.
    if (chain.files.empty()) {
        const std::string first = subpage(chain.parent, chain.key, chain.title);
        if (first.empty()) return false;
        chain.files.push_back(first);
    }
    for (int guard = 0; guard < 8; ++guard) {
        const std::string file = chain.files.back();
        const int level = chain.firstLevel + static_cast<int>(chain.files.size()) - 1;
        PageFile& p = page(file);
        const int count = p.lastIndex() + 1;
        const bool lastPlace = remaining <= 1 || level >= deepestLevel;
        if (count < pageSize - 1 || (count == pageSize - 1 && lastPlace)) {
            p.last();
            p.add(PageFile::gridX(count), PageFile::gridY(count), f.title, f.path, f.program,
                  f.icon, f.password, f.key, f.isPage, f.waitAfter, f.askVariables, f.isBatchFile);
            dirty_[file] = true;
            placed = file;
            return true;
        }
        if (level >= deepestLevel) return false;
        if (!(count == pageSize - 1 ? extend(chain) : makeRoom(chain))) return false;
    }
    return false;
}

ButtonEntry* DeskImport::find(const Chain& chain, const ButtonEntry& fields, std::string& file) {
    for (const std::string& f : chain.files) {
        PageFile& p = page(f);
        for (int i = 0; i <= p.lastIndex(); ++i)
            if (ImportLedger::sameFields(p.entries()[i], fields)) {
                file = f;
                return &p.entries()[i];
            }
    }
    return nullptr;
}

bool DeskImport::run(const std::string& groupKey, const std::string& groupTitle,
                     std::vector<ImportItem> items) {
    if (items.empty()) return true; // nothing to show: no empty page on the desk
    const std::string group = subpage(deskDir_ + DeskFiles::rootPage, groupKey, groupTitle);
    if (group.empty()) {
        std::fprintf(out_, "tovimport: no room for \"%s\" on the top page\n",
                     DeskText::forTerminal(groupTitle).c_str());
        return false;
    }
    std::stable_sort(items.begin(), items.end(), [](const ImportItem& a, const ImportItem& b) {
        return a.section != b.section ? a.section < b.section : a.title < b.title;
    });
    std::map<std::string, Chain> chains;
    // How many buttons of each section still need a place: those the ledger
    // does not know, or whose page is gone.
    std::map<std::string, int> pending;
    for (const ImportItem& item : items) {
        auto record = ledger_.items.find(item.key);
        if (record == ledger_.items.end() || !Dos::exists(record->second.page))
            ++pending[item.section];
    }
    for (const ImportItem& item : items) {
        auto found = chains.find(item.section);
        if (found == chains.end()) {
            const std::string key = item.section.empty() ? groupKey : groupKey + "/" + item.section;
            const std::string first =
                item.section.empty() ? group : existingPage(group, key, item.section);
            Chain chain = first.empty() ? Chain{key, {}, 2, group, item.section}
                                        : chainFrom(key, first, item.section.empty() ? 1 : 2);
            chain.parent = group;
            chain.title = item.section;
            found = chains.emplace(item.section, chain).first;
        }
        importItem(found->second, item, pending[item.section]);
    }
    return true;
}

void DeskImport::importItem(Chain& chain, const ImportItem& item, int& remaining) {
    auto record = ledger_.items.find(item.key);
    const std::string name = record != ledger_.items.end() && !record->second.name.empty()
                                 ? record->second.name
                                 : fileName(item.key);
    ButtonEntry wanted;
    if (!fieldsFor(item, name, wanted)) return;
    std::string file;
    if (record != ledger_.items.end()) {
        // Where it was put: its section's pages, or the page it was put on
        // when its application has moved to another category since.
        Chain where = chain;
        where.files.push_back(record->second.page);
        if (ButtonEntry* mine = find(where, record->second.fields, file)) {
            const bool same = ImportLedger::sameFields(*mine, wanted);
            if (!same) {
                const std::int16_t x = mine->x, y = mine->y;
                *mine = wanted;
                mine->setPosition(x, y);
                dirty_[file] = true;
                ++counts_.updated;
                say("updated", DeskText::forTerminal(item.title));
            } else {
                ++counts_.unchanged;
            }
            record->second = ImportLedger::Item{file, wanted, name};
            return;
        }
        if (Dos::exists(record->second.page)) {
            ++counts_.leftAlone;
            say("left alone (changed or removed on the desk)", DeskText::forTerminal(item.title));
            return;
        }
    }
    // The same button already there (a ledger lost with its desk kept) is taken over.
    if (!find(chain, wanted, file) && !place(chain, wanted, remaining, file)) {
        skip(item.title, "no room: the page is full, or the pages are down to the fifth level");
        --remaining;
        return;
    }
    ledger_.items[item.key] = ImportLedger::Item{file, wanted, name};
    --remaining;
    ++counts_.added;
    say("added", DeskText::forTerminal(item.title));
}

// Eight letters and digits from the source's name, made unique among the
// names the ledger holds and the files the desk directory has.
std::string DeskImport::fileName(const std::string& key) {
    std::string stem;
    const std::size_t colon = key.find(':');
    std::string source = colon == std::string::npos ? key : key.substr(colon + 1);
    const std::size_t slash = source.find_last_of('/');
    if (slash != std::string::npos && slash + 1 < source.size()) source = source.substr(slash + 1);
    if (source.ends_with(".desktop")) source.resize(source.size() - 8);
    const std::size_t dot = source.find_last_of('.'); // "org.example.Editor" -> "Editor"
    if (dot != std::string::npos && dot + 1 < source.size()) source = source.substr(dot + 1);
    for (char c : source)
        if (std::isalnum(static_cast<unsigned char>(c)) && stem.size() < 8)
            stem += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (stem.empty()) stem = "APP";
    std::set<std::string> taken;
    for (const auto& [k, item] : ledger_.items)
        taken.insert(item.name);
    auto free = [&](const std::string& n) {
        return !taken.count(n) && !Dos::exists(deskDir_ + n + ".ICN") &&
               !Dos::exists(deskDir_ + n + ".BAT");
    };
    if (free(stem)) return stem;
    for (int n = 1; n < 1000000; ++n) {
        const std::string digits = std::to_string(n);
        const std::string candidate = stem.substr(0, 8 - digits.size()) + digits;
        if (free(candidate)) return candidate;
    }
    return stem;
}

bool DeskImport::writeIfDifferent(const std::string& path, const std::string& text) {
    std::string old;
    if (DosFile* f = Dos::open(path, "rb")) {
        for (int c; (c = Dos::getChar(f)) >= 0;)
            old += static_cast<char>(c);
        Dos::close(f);
        if (old == text) return true;
    }
    DosFile* f = Dos::open(path, "wb");
    if (!f) return false;
    const bool ok = Dos::write(text.data(), text.size(), f) == text.size();
    return Dos::close(f) == 0 && ok;
}

// The batch file holds the whole command; one too long even for a batch
// line is handed to the shell in a script of its own.
bool DeskImport::writeBatch(const std::string& name, const std::string& command,
                            std::string& program) {
    program = deskDir_ + name + ".BAT";
    if (program.size() > Capacity::program) return false;
    std::string line = doubledPercent(command);
    if (line.size() > batchLineCapacity || line.find('\n') != std::string::npos) {
        const std::string script = deskDir_ + name + ".SH";
        if (!writeIfDifferent(script, command + "\n")) return false;
        line = "sh " + ExecLine::shellQuoted(Dos::hostPath(script));
        if (line.size() > batchLineCapacity) return false;
    }
    return writeIfDifferent(program, "@echo off\r\n" + line + "\r\n");
}

std::string DeskImport::iconFor(const ImportItem& item, const std::string& name) {
    IconPixels pixels{};
    if (!item.picture.empty() && PictureIcon::read(item.picture, pixels)) {
        const std::string icon = deskDir_ + name + ".ICN";
        if (icon.size() > Capacity::icon) return {};
        IconPixels old{};
        IconHeader header;
        const bool same = IconFile::readLayout(icon, old, header) == Loaded && old == pixels &&
                          header.version == IconFile::currentVersion;
        if (same || IconFile::write(icon, pixels)) return icon;
        return {};
    }
    if (!item.picture.empty()) say("icon not readable, generic icon used", item.picture);
    const std::string icon = deskDir_ + item.genericIcon;
    if (icon.size() > Capacity::icon) return {};
    return icon;
}

bool DeskImport::fieldsFor(const ImportItem& item, const std::string& name, ButtonEntry& f) {
    f = ButtonEntry{};
    f.title = item.title;
    f.waitAfter = item.wait ? 1 : 0;
    if (item.directory.size() <= Capacity::path) f.path = item.directory;
    if (!item.shellCommand) {
        if (item.directory.size() > Capacity::path || item.command.size() > Capacity::program) {
            skip(item.title, "its directory's name is too long for a button");
            return false;
        }
        f.program = item.command;
        f.isBatchFile = item.batchProgram ? 1 : 0;
    } else {
        const std::string direct = doubledPercent(item.command);
        if (direct.size() <= Capacity::program && direct.find('\n') == std::string::npos) {
            f.program = direct;
        } else if (writeBatch(name, item.command, f.program)) {
            f.isBatchFile = 1;
        } else {
            skip(item.title, "cannot write its batch file in the desk directory");
            return false;
        }
    }
    f.icon = iconFor(item, name);
    return true;
}

bool DeskImport::finish() {
    bool ok = true;
    const struct {
        const char* name;
        IconPixels (*picture)();
    } generic[] = {{GenericIcons::application, GenericIcons::applicationPicture},
                   {GenericIcons::dosProgram, GenericIcons::dosPicture},
                   {GenericIcons::page, GenericIcons::pagePicture}};
    for (const auto& g : generic)
        if (!Dos::exists(deskDir_ + g.name)) IconFile::write(deskDir_ + g.name, g.picture());
    for (const auto& [file, isDirty] : dirty_)
        if (isDirty && !page(file).write(desk_, file)) {
            std::fprintf(out_, "tovimport: cannot write the page file %s\n", file.c_str());
            ok = false;
        }
    if (!ledger_.save(deskDir_)) {
        std::fprintf(out_, "tovimport: cannot write %s%s\n", deskDir_.c_str(),
                     ImportLedger::fileName);
        ok = false;
    }
    return ok;
}
