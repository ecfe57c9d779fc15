/*
 * Keeps a host directory for each drive letter and translates between host paths and a drive with
 * the components below its root. An empty root marks a letter as unmapped, and the lookups rely on
 * that. configure replaces the whole table, while reach may add one drive to it. Paths are matched
 * by their normalised components, and join builds a host path back from a root and such
 * components.
 */
#include "platform/dos/DriveTable.h"

#include "platform/dos/Trimmed.h"
#include "platform/os/FileSystem.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Roots are kept with symbolic links resolved where they exist, so that the
// working directory (which the host reports resolved) finds its drive.
// Paths are only worked out from their names here (std::filesystem); the
// one look at the disk is the file system's.
std::string normalRoot(const std::string& path, FileSystem& files) {
    std::string text = files.realPath(fs::path(path).lexically_normal().string());
    // Stops at one character so that the host's root, "/", survives.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

void DriveTable::configure(const std::string& setting, FileSystem& files) {
    std::array<std::string, driveCount> roots{};
    bool any = false;
    std::size_t start = 0;
    while (start <= setting.size()) {
        std::size_t end = setting.find(';', start);
        if (end == std::string::npos) end = setting.size();
        const std::string entry = trimmed(setting.substr(start, end - start));
        start = end + 1;
        // "C=/" is the shortest entry accepted; "D=games" is skipped because its path does not
        // begin with a slash.
        if (entry.size() < 3 || entry[1] != '=' || entry[2] != '/') continue;
        const int letter = std::toupper(static_cast<unsigned char>(entry[0]));
        if (letter < 'A' || letter > 'Z') continue;
        // A letter given twice keeps its last root.
        roots[letter - 'A'] = normalRoot(trimmed(entry.substr(2)), files);
        any = true;
    }
    // The default applies only when no entry was usable: "D=/srv/games" alone leaves C: unmapped.
    if (!any) roots['C' - 'A'].assign(1, '/');
    roots_ = roots;
}

const std::string& DriveTable::root(int drive) const {
    static const std::string none;
    if (drive < 0 || drive >= driveCount) return none;
    return roots_[static_cast<std::size_t>(drive)];
}

int DriveTable::preferredDrive() const {
    if (mapped('C' - 'A')) return 'C' - 'A';
    for (int d = 0; d < driveCount; ++d)
        if (mapped(d)) return d;
    return 'C' - 'A';
}

int DriveTable::driveOf(const std::string& hostPath, std::vector<std::string>& rest) const {
    const std::vector<std::string> parts = components(hostPath);
    int best = -1;
    std::size_t bestLength = 0;
    for (int d = 0; d < driveCount; ++d) {
        if (!mapped(d)) continue;
        const std::vector<std::string> rootParts = components(root(d));
        if (rootParts.size() > parts.size()) continue;
        // With C=/ and D=/srv/games, the path /srv/games/doom first matches C: with 0 components,
        // then D: with 2, leaving "doom" as the rest. Testing best lets a root of 0 components
        // match at all; between equal roots the lower letter stays.
        if (best >= 0 && rootParts.size() <= bestLength) continue;
        // Whole components are compared, so a root /srv/game does not claim /srv/games.
        if (!std::equal(rootParts.begin(), rootParts.end(), parts.begin())) continue;
        best = d;
        bestLength = rootParts.size();
    }
    if (best >= 0) rest.assign(parts.begin() + static_cast<long>(bestLength), parts.end());
    return best;
}

int DriveTable::reach(const std::string& hostDir, FileSystem& files) {
    std::vector<std::string> rest;
    const int found = driveOf(hostDir, rest);
    if (found >= 0) return found;
    // The search starts at C: only from below, so A: and B: are not handed out even when free.
    for (int d = 'Y' - 'A'; d >= 'C' - 'A'; --d) {
        if (mapped(d)) continue;
        roots_[static_cast<std::size_t>(d)] = normalRoot(hostDir, files);
        return d;
    }
    return -1;
}

std::vector<std::string> DriveTable::components(const std::string& hostPath) {
    std::vector<std::string> parts;
    for (const fs::path& part : fs::path(hostPath).lexically_normal()) {
        const std::string text = part.string();
        if (text.empty() || text == "/" || text == ".") continue;
        if (text == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(text);
    }
    return parts;
}

std::string DriveTable::join(const std::string& root, const std::vector<std::string>& parts) {
    std::string path = root;
    for (const std::string& part : parts) {
        // Keeps a root of "/" from giving "//srv"; without parts the root comes back unchanged.
        if (path.empty() || path.back() != '/') path += '/';
        path += part;
    }
    return path;
}
