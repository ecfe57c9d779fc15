#include "tools/tovimport/ApplicationScan.h"

#include "platform/os/WorkerThreads.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value && *value ? value : fallback;
}

// The entries of one folder with their ids, in a stable order.
std::vector<std::pair<std::string, std::string>> entriesIn(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return out;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".desktop") continue;
        // Named by its place under the folder as listed: no link on the way
        // is followed to find it (that costs every entry a walk of its path).
        std::string id = it->path().lexically_relative(folder).string();
        std::replace(id.begin(), id.end(), '/', '-');
        out.emplace_back(id, it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Tovandel's own entry would put a desk inside the desk.
bool isTovandel(const DesktopEntry& entry) {
    if (entry.id == "tovandel.desktop") return true;
    if (entry.command.empty()) return false;
    const std::string program = fs::path(entry.command[0]).filename().string();
    return program == "tovan" || program == "tovandel";
}

} // namespace

std::vector<std::string> ApplicationScan::folders() {
    const char* home = std::getenv("HOME");
    std::vector<std::string> out{
        environment("XDG_DATA_HOME", std::string(home ? home : "") + "/.local/share") +
        "/applications"};
    const std::string dirs = environment("XDG_DATA_DIRS", "/usr/local/share/:/usr/share/");
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        start = end + 1;
        if (dir.empty() || dir.front() != '/') continue; // relative folders are not allowed
        // The default /usr/share/ becomes /usr/share before the suffix is added.
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        out.push_back(dir + "/applications");
    }
    return out;
}

// The first entry of each id, in the folders' order; the files are then
// read several at a time, and sorted out in that order.
void ApplicationScan::run() {
    std::set<std::string> seen;
    std::vector<std::pair<std::string, std::string>> first;
    for (const std::string& folder : folders())
        for (auto& [id, file] : entriesIn(folder))
            if (seen.insert(id).second) first.emplace_back(std::move(id), std::move(file));
    std::vector<DesktopEntry> entries(first.size());
    std::vector<char> readable(first.size(), 0);
    WorkerThreads::forEach(first.size(), [&](std::size_t i) {
        entries[i].id = first[i].first;
        readable[i] = entries[i].read(first[i].second);
    });
    read += static_cast<int>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DesktopEntry& entry = entries[i];
        if (readable[i] && isTovandel(entry)) {
            entry.skipReason = "Tovandel itself";
            skipped.push_back(std::move(entry));
        } else if (readable[i]) {
            shown.push_back(std::move(entry));
        } else
            skipped.push_back(std::move(entry));
    }
}
