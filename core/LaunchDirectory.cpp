/*
 * Finds, makes, holds and removes the directory for one wrapper's launch files. The link between
 * the steps is a note in the shared state: writing a launch makes a directory and stores its host
 * path there, and the other steps turn that path back into a DOS one. A noted directory is used or
 * deleted only if its name has the generated form. The wrapper's hold on the holder file is what
 * lets the sweep tell live directories from abandoned ones.
 */
#include "core/LaunchDirectory.h"

#include "core/DeskFiles.h"
#include "core/DosPath.h"
#include "core/StateDirectory.h"
#include "core/TextFile.h"
#include "platform/dos/Dos.h"

#include <cctype>

namespace {

constexpr const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Where the launch files lie without a wrapper's own directory, always with
// its drive and directory: the desk may change the current directory.
std::string baseDirectory(const Desk& desk) {
    const std::string base = StateDirectory::forLaunch(desk);
    if (!base.empty()) return base;
    const DosPath program(Dos::programPath());
    return program.drive() + program.directory();
}

// The named directory when it is one of ours in this desk's base directory.
bool ownedHere(const std::string& named, const std::string& base) {
    // The base is compared without regard to case, and something must follow it. What follows has
    // to be one generated name and its backslash, so a directory nested deeper is refused.
    if (named.size() <= base.size() || upper(named.substr(0, base.size())) != upper(base))
        return false;
    const std::string rest = named.substr(base.size());
    return rest.back() == '\\' && LaunchDirectory::isOwnName(rest.substr(0, rest.size() - 1));
}

std::string nameFor(unsigned number) {
    std::string text = "TW000000.RUN";
    // Base-36 digits fill positions 7 down to 2, and unused places keep their zeros: 37 gives
    // "TW000011.RUN".
    for (int i = 7; i >= 2 && number; --i, number /= 36)
        text[static_cast<std::size_t>(i)] = digits[number % 36];
    return text;
}

void removeLaunchFiles(const std::string& dir) {
    for (const char* name : {DeskFiles::launchBatch, DeskFiles::menus, DeskFiles::launchLog,
                             LaunchDirectory::holderName})
        (void)TextFile::remove(dir + name); // the directory's removal tells
    Dos::removeLeftoverScratch(dir);
}

} // namespace

std::string LaunchDirectory::shared(const Desk& desk) {
    return baseDirectory(desk);
}

bool LaunchDirectory::isOwnName(const std::string& name) {
    const std::string text = upper(name);
    if (text.size() != 12 || text.compare(0, 2, "TW") != 0 || text.compare(8, 4, ".RUN") != 0)
        return false;
    for (std::size_t i = 2; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])) &&
            !std::isupper(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

std::string LaunchDirectory::current(const Desk& desk, bool& named) {
    named = true;
    // Without shared state the ordinary directory counts as named, so callers use it and make
    // none.
    if (!Dos::sharesMachineState()) return StateDirectory::forLaunch(desk);
    const std::string base = baseDirectory(desk);
    const std::string host = Dos::sharedNote(noteName);
    std::string own = host.empty() ? std::string() : Dos::dosPathOf(host);
    if (!own.empty()) own += '\\';
    // The DOS device NUL is found in any directory that exists, so this tests the directory
    // itself. A note left from a removed directory, or from another desk's base, therefore counts
    // as none.
    if (ownedHere(own, base) && Dos::exists(own + "NUL")) return own;
    named = false;
    return {};
}

std::string LaunchDirectory::forLaunch(const Desk& desk, bool& made) {
    bool named = false;
    const std::string dir = current(desk, named);
    made = true;
    if (named) return dir;
    const std::string base = baseDirectory(desk);
    // Numbered from the time and this process, so that two desks making
    // theirs at the same moment try different names first.
    unsigned number = static_cast<unsigned>(Dos::time()) * 2654435761u;
    for (int tries = 0; tries < 100; ++tries, number += 7919u) {
        // 2176782336 is 36 to the sixth power, so the number always fits the six digits. When a
        // directory cannot be made, the next try moves on by 7919.
        const std::string fresh = base + nameFor(number % 2176782336u);
        if (!Dos::makeDirectory(fresh)) continue;
        // The note holds the path without a final backslash; readers add it themselves.
        Dos::setSharedNote(noteName, Dos::hostPath(fresh));
        Dos::saveSharedState();
        return fresh + "\\";
    }
    made = false;
    return {};
}

void LaunchDirectory::holdForSession(LaunchHold& hold) {
    const std::string host = Dos::sharedNote(noteName);
    const std::string dir = host.empty() ? std::string() : Dos::dosPathOf(host);
    // A directory already held keeps its lock, so calling this after each desk does not drop and
    // retake it.
    if (dir.empty() || !isOwnName(DosPath(dir).name()) || dir == hold.dir) return;
    Dos::letGo(hold.handle);
    hold.handle = Dos::holdAlive(dir + "\\" + holderName);
    // A failed hold leaves the directory empty, so the next call tries again.
    hold.dir = hold.handle >= 0 ? dir : std::string();
}

int LaunchDirectory::sweepAbandoned(const Desk& desk) {
    return Dos::removeAbandonedDirectories(baseDirectory(desk), isOwnName, holderName,
                                           quietSeconds);
}

void LaunchDirectory::endSession(LaunchHold& hold) {
    Dos::letGo(hold.handle);
    // Resetting the hold forgets the released handle, so a second call cannot pass it on again.
    hold = LaunchHold{};
    // The note is read after loading the shared state, since a desk may have named a directory
    // since the wrapper last loaded it.
    Dos::loadSharedState();
    const std::string host = Dos::sharedNote(noteName);
    const std::string dir = host.empty() ? std::string() : Dos::dosPathOf(host);
    if (dir.empty() || !isOwnName(DosPath(dir).name())) return;
    removeLaunchFiles(dir + "\\");
    // The note is cleared only when the directory is really gone.
    if (Dos::removeDirectory(dir)) Dos::setSharedNote(noteName, "");
}

void LaunchDirectory::release(const Desk& desk) {
    // This test must come first: without shared state, current() reports the ordinary directory as
    // named, and the steps below would delete the launch files there and try to remove it.
    if (!Dos::sharesMachineState()) return;
    bool named = false;
    const std::string dir = current(desk, named);
    if (!named) return;
    removeLaunchFiles(dir);
    // A run directory that cannot go (a file someone put there) stays
    // behind, harmless: the next wrapper run names a fresh one.
    static_cast<void>(Dos::removeDirectory(dir.substr(0, dir.size() - 1)));
    Dos::setSharedNote(noteName, "");
    Dos::saveSharedState();
}
