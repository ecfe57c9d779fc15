#include "platform/dos/SafeReplace.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/ShortNames.h"
#include "platform/dos/WriteFaults.h"
#include "platform/os/HostFiles.h"
#include "platform/os/HostOs.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string directoryOf(const std::string& hostPath) {
    const std::size_t cut = hostPath.find_last_of('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : hostPath.substr(0, cut);
}

bool isDevice(const std::string& name) {
    std::string base = ShortNames::upper(name.substr(0, name.find('.')));
    for (const char* device : {"CON", "NUL", "PRN", "AUX", "CLOCK$", "COM1", "COM2", "COM3", "COM4",
                               "LPT1", "LPT2", "LPT3"})
        if (base == device) return true;
    return false;
}

} // namespace

std::string SafeReplace::scratchName(int pid) {
    std::string number(6, '0');
    auto value = static_cast<unsigned>(pid);
    for (int i = 5; i >= 0 && value; --i, value /= 36)
        number[i] = digits[value % 36];
    return "TS" + number + ".$$$";
}

int SafeReplace::scratchOwner(const std::string& name) {
    const std::string upper = ShortNames::upper(name);
    if (upper.size() != 12 || upper.compare(0, 2, "TS") != 0 || upper.compare(8, 4, ".$$$") != 0)
        return -1;
    long value = 0;
    for (std::size_t i = 2; i < 8; ++i) {
        const char* at = std::char_traits<char>::find(digits, 36, upper[i]);
        if (!at) return -1;
        value = value * 36 + (at - digits);
    }
    return value > 0x7FFFFFFF ? -1 : static_cast<int>(value);
}

bool SafeReplace::validNewName(const std::string& name) {
    return ShortNames::isValid(name) && !isDevice(name);
}

// The scratch file lies in the directory of the file that is finally
// written, the target of a symbolic link included, since a rename cannot
// cross file systems.
DosFile* SafeReplace::open(const std::string& dosPath, const char* mode) {
    DosFile::Access access{};
    bool text = false;
    if (!DosFile::parseMode(mode, access, text) || access != DosFile::Access::Write) return nullptr;
    const ResolvedPath target = DosPathResolver::resolve(dosPath);
    if (target.drive < 0) return nullptr;
    if (!target.ready) {
        CriticalErrors::raise(target.drive, CriticalNotReady, true);
        return nullptr;
    }
    if (target.parts.empty() || WriteFaults::refusesChange(target.drive)) return nullptr;
    std::string finalHost;
    std::error_code ec;
    // A link in the file's place (one that leads nowhere yet too) may lead
    // anywhere, to a file of the user's (or of root's) outside the desk: the
    // file is not replaced through it.
    if (!target.parts.empty() && HostFiles::isLink(target.host)) {
        std::fprintf(stderr, "%s: a symbolic link: not written through\n", target.host.c_str());
        return nullptr;
    }
    if (target.found()) {
        finalHost = HostFiles::realPath(target.host);
        // DOS refuses to overwrite a read-only file or a directory.
        if (std::filesystem::is_directory(finalHost, ec) || !HostOs::writable(finalHost))
            return nullptr;
    } else {
        if (!target.parentFound() || !validNewName(target.parts.back())) return nullptr;
        finalHost = target.host;
    }
    const std::string scratch = directoryOf(finalHost) + "/" + scratchName(HostFiles::processId());
    std::remove(scratch.c_str()); // ours, from a save of this process that failed
    HostOs::clearError();
    std::FILE* stream = HostFiles::createExclusive(scratch, target.found() ? finalHost : "");
    DirectoryListing::forgetHeld();
    if (!stream) {
        CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
        return nullptr;
    }
    return DosFile::adoptScratch(stream, text, target.drive, scratch, finalHost);
}

namespace {
bool& durableReplacements() {
    static bool durable = true;
    return durable;
}
} // namespace

void SafeReplace::setDurable(bool durable) {
    durableReplacements() = durable;
}

int SafeReplace::finish(DosFile* file, bool complete) {
    if (!file) return -1;
    const std::string scratch = file->scratchHost();
    const std::string finalHost = file->targetHost();
    const int drive = file->drive();
    const bool durable = durableReplacements();
    if (complete && durable && !file->sync()) complete = false;
    if (file->close() != 0) complete = false;
    delete file;
    if (complete && WriteFaults::refusesChange(drive)) complete = false;
    HostOs::clearError();
    const bool replaced = complete && HostFiles::replace(scratch, finalHost, durable);
    DirectoryListing::forgetHeld();
    if (replaced) return 0;
    if (complete) CriticalErrors::raiseForHostError(drive, HostOs::lastError(), true);
    std::remove(scratch.c_str());
    return -1;
}

int SafeReplace::removeLeftovers(const std::string& dosDirectory) {
    const ResolvedPath dir = DosPathResolver::resolve(dosDirectory.empty() ? "." : dosDirectory);
    if (!dir.found()) return 0;
    std::vector<DirectoryEntry> entries;
    if (!DirectoryListing::read(dir.host, entries, false)) return 0;
    int removed = 0;
    for (const DirectoryEntry& entry : entries) {
        const int owner = scratchOwner(entry.hostName);
        // The single scratch name of older versions, left by a save that died.
        const bool old = ShortNames::upper(entry.hostName) == "TOVSAVE.$$$";
        if (!old && (owner < 0 || HostFiles::processAlive(owner))) continue;
        if (std::remove((dir.host + "/" + entry.hostName).c_str()) == 0) ++removed;
    }
    if (removed > 0) DirectoryListing::forgetHeld();
    return removed;
}
