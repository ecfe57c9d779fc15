#include "tools/tovimport/ItemFiles.h"

#include "core/Capacity.h"
#include "core/TextFile.h"
#include "iconfile/IconFile.h"
#include "iconfile/PictureIcon.h"
#include "platform/dos/Dos.h"
#include "platform/dos/ShortNames.h"
#include "platform/dos/WholeFileBatch.h"
#include "tools/tovimport/ExecLine.h"

#include <cctype>
#include <utility>

namespace {

// A line of a batch file holds at most this much (the command line of DOS).
constexpr std::size_t batchLineCapacity = 127;

// A % in a launch or batch file would be taken for a batch parameter.
std::string doubledPercent(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '%' ? std::string("%%") : std::string(1, c);
    return out;
}

} // namespace

std::string ItemFiles::stemOf(const std::string& key) {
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
    return stem.empty() ? "APP" : stem;
}

// A taken stem gets a number, the stem cut to make room for it: EDITOR1 to
// EDITOR9, then EDITOR10 to EDITOR99, EDITO100, ... Each cut stem and count
// of digits counts on from the number its last name took, so that a name is
// looked at once in a run, however many entries share a stem.
std::string ItemFiles::freeName(const std::string& key,
                                const std::function<bool(const std::string&)>& ours) {
    const std::string stem = stemOf(key);
    auto free = [&](const std::string& n) {
        if (used_.count(n)) return false;
        const bool any = folder_.has(n + ".ICN") || folder_.has(n + ".BAT") ||
                         folder_.has(n + ".SH");
        return !any || ours(n);
    };
    std::string chosen = stem;
    if (!free(chosen)) {
        chosen.clear();
        long lowest = 1, highest = 9;
        for (std::size_t digits = 1; digits < 8 && chosen.empty(); ++digits) {
            const std::string head = stem.substr(0, std::min(stem.size(), 8 - digits));
            long& n = nextNumber_[head + "#" + std::to_string(digits)];
            for (n = std::max(n, lowest); n <= highest && chosen.empty(); ++n)
                if (free(head + std::to_string(n))) chosen = head + std::to_string(n);
            lowest = highest + 1;
            highest = highest * 10 + 9;
        }
        if (chosen.empty()) chosen = stem;
    }
    used_.insert(chosen);
    return chosen;
}

// The batch line that runs the script of that name. It names the script on
// the desk's drive, as every record does, so a desk moved or copied runs its
// own scripts; the wrapper hands a host program the host path of such a name.
std::string ItemFiles::scriptLine(const std::string& name) const {
    return "sh " + folder_.directory() + name + ".SH";
}

std::string ItemFiles::batchFor(const ImportItem& item, const std::string& name,
                                std::string& script) {
    std::string line = doubledPercent(item.command);
    script.clear();
    if (line.size() > batchLineCapacity || line.find('\n') != std::string::npos) {
        script = item.command + "\n";
        line = scriptLine(name);
        if (line.size() > batchLineCapacity) return {};
    }
    return "@echo off\r\n" + line + "\r\n";
}

bool ItemFiles::plan(const ImportItem& item, const std::string& name, Plan& p, std::string& why) {
    p = Plan{};
    p.name = name;
    ButtonEntry& f = p.fields;
    f.title = item.title;
    f.waitAfter = item.wait ? 1 : 0;
    if (item.directory.size() <= Capacity::path) f.path = item.directory;
    if (!item.shellCommand) {
        if (item.directory.size() > Capacity::path || item.command.size() > Capacity::program) {
            why = "its directory's name is too long for a button";
            return false;
        }
        f.program = item.command;
        f.isBatchFile = item.batchProgram ? 1 : 0;
    } else {
        const std::string direct = doubledPercent(item.command);
        if (direct.size() <= Capacity::program && direct.find('\n') == std::string::npos) {
            f.program = direct;
        } else {
            f.program = folder_.directory() + name + ".BAT";
            p.batch = batchFor(item, name, p.script);
            if (f.program.size() > Capacity::program || p.batch.empty()) {
                why = "cannot write its batch file in the desk directory";
                return false;
            }
            f.isBatchFile = 1;
        }
    }
    IconPixels pixels{};
    const std::string icon = folder_.directory() + name + ".ICN";
    if (item.converted) pixels = item.pixels;
    if (!item.picture.empty() && icon.size() <= Capacity::icon &&
        (item.converted || PictureIcon::read(item.picture, pixels))) {
        const IconBytes bytes = IconFile::encode(pixels, IconFile::currentVersion);
        p.icon.assign(bytes.begin(), bytes.end());
        f.icon = icon;
    } else {
        if (!item.picture.empty()) p.unreadablePicture = item.picture;
        const std::string generic = folder_.directory() + item.genericIcon;
        if (generic.size() <= Capacity::icon) f.icon = generic;
    }
    // As the page will hold them: the import list records the fields so, or
    // the next run would not know its own buttons again.
    for (std::string* field : {&f.title, &f.path, &f.program, &f.icon})
        *field = TextFile::oneLine(*field);
    return true;
}

std::string ItemFiles::readWhole(const std::string& name) const {
    std::string old;
    if (!folder_.has(name)) return old;
    if (DosFile* f = Dos::open(folder_.pathOf(name), "rb")) {
        char block[4096];
        for (std::size_t n; (n = Dos::read(block, sizeof block, f)) > 0;)
            old.append(block, n);
        Dos::closeAfterReading(f);
    }
    return old;
}

// Through a scratch file that takes the file's place in one step: a run
// cut off leaves the old file or the new one, never a part.
bool ItemFiles::writeIfDifferent(const std::string& name, const std::string& bytes) {
    if (folder_.has(name) && readWhole(name) == bytes) return true;
    DosFile* f = Dos::openReplace(folder_.pathOf(name), "wb");
    if (!f) return false;
    const bool written = Dos::write(bytes.data(), bytes.size(), f) == bytes.size();
    if (!Dos::commitReplace(f, written)) return false;
    folder_.added(name);
    return true;
}

bool ItemFiles::write(const Plan& p) {
    for (const auto& [kind, bytes] : {std::pair{".SH", &p.script}, {".BAT", &p.batch},
                                      {".ICN", &p.icon}}) {
        if (bytes->empty()) continue;
        const std::string name = p.name + kind;
        if (folder_.has(name)) {
            if (!writeIfDifferent(name, *bytes)) return false;
            continue;
        }
        // Made from now on, while the run goes on placing buttons.
        if (!batch_) batch_ = std::make_unique<WholeFileBatch>(folder_.directory());
        batch_->add({name, *bytes});
        new_.push_back({name, *bytes});
        newOf_.push_back(p.name);
        folder_.added(name);
    }
    return true;
}

std::set<std::string> ItemFiles::writeNew() {
    const std::vector<bool> made = batch_ ? batch_->finish() : std::vector<bool>();
    batch_.reset();
    std::set<std::string> failed;
    for (std::size_t i = 0; i < new_.size(); ++i) {
        if (i < made.size() && made[i]) continue;
        // The usual way: a scratch file put in its place.
        folder_.removed(new_[i].name);
        if (!writeIfDifferent(new_[i].name, new_[i].bytes)) failed.insert(newOf_[i]);
    }
    new_.clear();
    newOf_.clear();
    return failed;
}

bool ItemFiles::holds(const Plan& p) const {
    for (const auto& [kind, bytes] : {std::pair{".ICN", &p.icon}, {".BAT", &p.batch},
                                      {".SH", &p.script}}) {
        const std::string name = p.name + kind;
        if (folder_.has(name) && (bytes->empty() || readWhole(name) != *bytes)) return false;
    }
    return true;
}

void ItemFiles::remember(const std::string& key, const Plan& p) {
    Plan kept;
    kept.name = p.name;
    kept.icon = p.icon;
    kept.script = p.script;
    kept.batch = p.batch;
    remembered_[stemOf(key)].push_back(std::move(kept));
}

// The remembered entries a base name may have been made for: its stem as
// it stands, or, with a number at its end, any stem it starts (a stem is
// cut to make room for the number).
std::vector<const ItemFiles::Plan*> ItemFiles::madeAs(const std::string& base) const {
    std::vector<const Plan*> out;
    for (std::size_t cut = base.size(); cut > 0; --cut) {
        const std::string head = base.substr(0, cut);
        for (auto it = remembered_.lower_bound(head);
             it != remembered_.end() && it->first.starts_with(head); ++it)
            if (it->first == head || (cut < base.size() && base.size() == 8))
                for (const Plan& p : it->second)
                    out.push_back(&p);
        if (!std::isdigit(static_cast<unsigned char>(base[cut - 1]))) break;
    }
    return out;
}

namespace {

// The kinds of file an import makes for a button.
bool itemFileKind(const std::string& kind) {
    return kind == ".ICN" || kind == ".BAT" || kind == ".SH";
}

} // namespace

bool ItemFiles::anyListed() const {
    for (const std::string& file : folder_.listed())
        if (const std::size_t dot = file.find('.');
            dot != std::string::npos && itemFileKind(file.substr(dot)))
            return true;
    return false;
}

int ItemFiles::sweep(const std::set<std::string>& named, const std::set<std::string>& referenced) {
    int removed = 0;
    for (const std::string& file : folder_.listed()) {
        const std::size_t dot = file.find('.');
        if (dot == std::string::npos) continue;
        const std::string base = file.substr(0, dot), kind = file.substr(dot);
        if (!itemFileKind(kind)) continue;
        if (named.count(base) || referenced.count(file)) continue;
        const std::vector<const Plan*> made = madeAs(base);
        if (made.empty()) continue;
        const std::string bytes = readWhole(file);
        bool ours = false;
        for (const Plan* planned : made) {
            const Plan& p = *planned;
            if (kind == ".ICN") ours = ours || (!p.icon.empty() && bytes == p.icon);
            if (kind == ".SH") ours = ours || (!p.script.empty() && bytes == p.script);
            if (kind == ".BAT" && !p.batch.empty()) {
                // A script's batch file names the script of its own name,
                // by its DOS name now and by its host path in earlier versions.
                if (p.script.empty()) {
                    ours = ours || bytes == p.batch;
                } else {
                    ours = ours || bytes == "@echo off\r\n" + scriptLine(base) + "\r\n" ||
                           bytes == "@echo off\r\nsh " +
                                        ExecLine::shellQuoted(folder_.hostPathOf(base + ".SH")) +
                                        "\r\n";
                }
            }
        }
        if (ours && Dos::remove(folder_.pathOf(file))) {
            folder_.removed(file);
            ++removed;
        }
    }
    return removed;
}
