#include "platform/dos/DosPathResolver.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosMachine.h"

#include <cctype>
#include <filesystem>

int DosPathResolver::splitDrive(const std::string& path, std::string& rest) {
    if (path.size() < 2 || path[1] != ':') {
        rest = path;
        return -1;
    }
    rest = path.substr(2);
    const int letter = std::toupper(static_cast<unsigned char>(path[0]));
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -2;
}

bool DosPathResolver::splitName(const std::string& path, std::string& directory,
                                std::string& name) {
    std::string rest;
    const int drive = splitDrive(path, rest);
    if (drive == -2) return false;
    const std::size_t cut = rest.find_last_of("\\/");
    name = cut == std::string::npos ? rest : rest.substr(cut + 1);
    directory = drive >= 0 ? path.substr(0, 2) : "";
    if (cut != std::string::npos) directory += rest.substr(0, cut == 0 ? 1 : cut);
    return true;
}

std::vector<std::string> DosPathResolver::split(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (!isSeparator(c)) {
            part += c;
            continue;
        }
        if (!part.empty()) parts.push_back(part);
        part.clear();
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

ResolvedPath DosPathResolver::resolveOrRaise(const std::string& dosPath) {
    ResolvedPath dir = resolve(dosPath);
    if (!dir.ready && dir.drive >= 0) CriticalErrors::raise(dir.drive, CriticalNotReady, false);
    return dir;
}

ResolvedPath DosPathResolver::resolve(const std::string& dosPath) {
    DosMachine& machine = DosMachine::instance();
    ResolvedPath result;
    std::string rest;
    const int drive = splitDrive(dosPath, rest);
    if (drive == -2) return result;
    result.drive = drive >= 0 ? drive : machine.currentDrive();
    const std::string& root = machine.drives().root(result.drive);
    std::error_code ec;
    if (root.empty()) return result;
    result.mapped = true;
    result.ready = std::filesystem::is_directory(root, ec);

    const bool absolute = !rest.empty() && isSeparator(rest[0]);
    if (!absolute) result.parts = machine.directory(result.drive);
    // The current directory may have vanished since it was entered.
    result.missing = 0;
    while (result.missing < result.parts.size()) {
        const std::vector<std::string> prefix(result.parts.begin(),
                                              result.parts.begin() + long(result.missing) + 1);
        if (!std::filesystem::is_directory(DriveTable::join(root, prefix), ec)) break;
        ++result.missing;
    }
    for (const std::string& part : split(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            if (result.parts.empty()) continue;
            result.parts.pop_back();
            if (result.missing > result.parts.size()) result.missing = result.parts.size();
            continue;
        }
        const bool searching = result.missing == result.parts.size();
        std::string host;
        if (searching) host = DirectoryListing::resolve(DriveTable::join(root, result.parts), part);
        result.parts.push_back(host.empty() ? part : host);
        if (searching && !host.empty()) result.missing = result.parts.size();
    }
    result.host = DriveTable::join(root, result.parts);
    return result;
}
