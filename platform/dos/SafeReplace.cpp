#include "platform/dos/SafeReplace.h"

#include "platform/dos/CriticalErrors.h"
#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosFile.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/ShortNames.h"
#include "platform/os/HostOs.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string directoryOf(const std::string& hostPath) {
    const std::size_t cut = hostPath.find_last_of('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : hostPath.substr(0, cut);
}

std::uint32_t scratchNumber() {
    return DosMachine::installed().scratchNumbers()();
}

// Only the part before the first dot counts, so con.txt is a device as much as CON.
bool isDevice(const std::string& name) {
    std::string base = ShortNames::upper(name.substr(0, name.find('.')));
    for (const char* device : {"CON", "NUL", "PRN", "AUX", "CLOCK$", "COM1", "COM2", "COM3", "COM4",
                               "LPT1", "LPT2", "LPT3"})
        if (base == device) return true;
    return false;
}

} // namespace

std::string SafeReplace::scratchName(std::uint32_t number) {
    std::string text(6, '0');
    for (int i = 5; i >= 0 && number; --i, number /= 36)
        text[static_cast<std::size_t>(i)] = digits[number % 36];
    return "TS" + text + ".$$$";
}

bool SafeReplace::isScratchName(const std::string& name) {
    const std::string upper = ShortNames::upper(name);
    if (upper.size() != 12 || upper.compare(0, 2, "TS") != 0 || upper.compare(8, 4, ".$$$") != 0)
        return false;
    for (std::size_t i = 2; i < 8; ++i)
        if (!std::char_traits<char>::find(digits, 36, upper[i])) return false;
    return true;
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
    // A file that could not be looked at may well be there: it is not
    // taken for a new one and replaced.
    if (target.failure != 0) {
        CriticalErrors::raiseForHostError(target.drive, target.failure, false);
        return nullptr;
    }
    if (target.parts.empty()) return nullptr;
    FileSystem& files = DosMachine::installed().files();
    std::string finalHost;
    // A link in the file's place (one that leads nowhere yet too) may lead
    // anywhere, to a file of the user's (or of root's) outside the desk: the
    // file is not replaced through it.
    if (!target.parts.empty() && files.entryKind(target.host) == PathKind::Link) {
        std::fprintf(stderr, "%s: a symbolic link: not written through\n", target.host.c_str());
        return nullptr;
    }
    if (target.found()) {
        finalHost = files.realPath(target.host);
        // DOS refuses to overwrite a read-only file or a directory.
        if (files.kind(finalHost) == PathKind::Directory || !files.writable(finalHost))
            return nullptr;
    } else {
        if (!target.parentFound() || !validNewName(target.parts.back())) return nullptr;
        finalHost = target.host;
    }
    std::string scratch;
    std::FILE* stream = nullptr;
    int guard = -1;
    for (int tries = 0; tries < 8 && !stream; ++tries) {
        scratch = directoryOf(finalHost) + "/" + scratchName(scratchNumber());
        HostOs::clearError();
        stream = files.createScratch(scratch, target.found() ? finalHost : "", guard);
        if (!stream && errno != EEXIST) break; // a name taken is drawn again
    }
    DirectoryListing::forgetHeld();
    if (!stream) {
        CriticalErrors::raiseForHostError(target.drive, HostOs::lastError(), true);
        return nullptr;
    }
    return DosFile::adoptScratch(files, stream, text, target.drive, scratch, finalHost, guard);
}

namespace {
bool& durableReplacements() {
    return DosMachine::installed().durableReplacements();
}
} // namespace

void SafeReplace::setDurable(bool durable) {
    durableReplacements() = durable;
}

bool SafeReplace::finish(DosFile* file, bool complete) {
    if (!file) return false;
    const std::string scratch = file->scratchHost();
    const std::string finalHost = file->targetHost();
    const int drive = file->drive();
    const int guard = file->scratchGuard();
    const bool durable = durableReplacements();
    if (complete && durable && !file->sync()) complete = false;
    if (!file->close()) complete = false;
    delete file;
    FileSystem& files = DosMachine::installed().files();
    HostOs::clearError();
    const bool replaced = complete && files.replace(scratch, finalHost, durable);
    DirectoryListing::forgetHeld();
    if (!replaced) {
        if (complete) CriticalErrors::raiseForHostError(drive, HostOs::lastError(), true);
        // A scratch file that cannot go now (the medium refuses every
        // change) is swept by the next start's removeLeftovers.
        static_cast<void>(files.remove(scratch));
    }
    files.unlockScratch(guard); // only once the scratch name is gone
    return replaced;
}

int SafeReplace::removeLeftovers(const std::string& dosDirectory) {
    const ResolvedPath dir = DosPathResolver::resolve(dosDirectory.empty() ? "." : dosDirectory);
    if (!dir.found()) return 0;
    // The host names alone: a scratch file is known by its name, and a
    // start in a directory of 100,000 files need not work out their DOS
    // names; the same reading serves the start's lookups of names after it.
    std::vector<std::string> scratch;
    if (!DirectoryListing::forEachHostName(dir.host, [&](const std::string& name) {
            // The single scratch name of older versions, left by a save that died.
            if (isScratchName(name) || ShortNames::upper(name) == "TOVSAVE.$$$")
                scratch.push_back(name);
        }))
        return 0;
    FileSystem& files = DosMachine::installed().files();
    int removed = 0;
    for (const std::string& name : scratch)
        if (files.removeAbandonedScratch(dir.host + "/" + name, quietSecondsOnNetwork)) ++removed;
    if (removed > 0) DirectoryListing::forgetHeld();
    return removed;
}
