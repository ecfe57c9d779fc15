// The DOS services' safe replacement of files, the making of many new files
// at once and the names new files may have.
#include "platform/dos/Dos.h"

#include "platform/dos/DosPathResolver.h"
#include "platform/dos/DosRequests.h"
#include "platform/dos/SafeReplace.h"
#include "platform/dos/UniqueNames.h"
#include "platform/dos/WholeFileBatch.h"
#include "platform/os/FileSystem.h"

namespace {
using R = DosRequests;
} // namespace

// Replacements pass straight to SafeReplace and new files go through one WholeFileBatch, while
// flushDisk and canCreateIn resolve their directory before asking the file system.
DosFile* Dos::openReplace(const std::string& path, const char* mode) {
    return SafeReplace::open(path, mode);
}

bool Dos::commitReplace(DosFile* file, bool complete) {
    return SafeReplace::finish(file, complete);
}

// This is a switch, not a count: after two nested begins, the first end already turns the waiting
// back on.
void Dos::beginReplacingWithoutSync() {
    SafeReplace::setDurable(false);
}

void Dos::endReplacingWithoutSync() {
    SafeReplace::setDurable(true);
}

std::vector<bool> Dos::createWholeFiles(const std::string& directory,
                                        const std::vector<NewFile>& wanted) {
    WholeFileBatch batch(directory);
    for (const NewFile& file : wanted)
        batch.add(file);
    return batch.finish();
}

bool Dos::flushDisk(const std::string& directory) {
    const ResolvedPath dir = DosPathResolver::resolve(directory);
    // A directory that is not found gives false without any sync.
    return dir.found() && R::files().syncFileSystem(dir.host);
}

int Dos::removeLeftoverScratch(const std::string& directory) {
    return SafeReplace::removeLeftovers(directory);
}

bool Dos::validNewName(const std::string& name) {
    return SafeReplace::validNewName(name);
}

bool Dos::canCreateIn(const std::string& directory) {
    // An empty name means the current directory, to which "." adds no part.
    const ResolvedPath target = DosPathResolver::resolve(directory.empty() ? "." : directory);
    // The directory flag is set only for a path that was found, so missing paths and failed looks
    // end here too.
    if (target.drive < 0 || !target.directory) return false;
    return R::files().canCreateIn(target.host);
}

bool Dos::uniqueName(std::string& pattern) {
    return UniqueNames::fill(pattern);
}
