#include "core/StateDirectory.h"

#include "platform/dos/Dos.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

bool readOnlyDesk(const Desk& desk) {
    return !Dos::canCreateIn(desk.dir);
}

// The state directory's DOS form, made on the host first; empty when no
// drive leads there.
std::string stateDosDirectory(const Desk& desk) {
    const std::string& dir = desk.dir;
    const std::string host = StateDirectory::hostDirectory(Dos::hostPath(dir.empty() ? "." : dir));
    if (host.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(host, ec);
    std::string dos = Dos::dosPathOf(host);
    if (dos.empty() || !Dos::canCreateIn(dos)) return {};
    if (dos.back() != '\\') dos += '\\';
    return dos;
}

} // namespace

std::string StateDirectory::hostDirectory(const std::string& deskHostPath) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // No shared fallback such as /tmp: another user could lay files there.
    const std::string base = state && *state == '/' ? std::string(state)
                             : home && *home == '/' ? std::string(home) + "/.local/state"
                                                    : std::string();
    if (base.empty()) return {};
    std::uint32_t hash = 2166136261u; // FNV-1a: a name for each desk, valid in DOS
    for (char c : deskHostPath) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    char name[9];
    std::snprintf(name, sizeof name, "%08X", static_cast<unsigned>(hash));
    return base + "/tovandel/" + name;
}

std::string StateDirectory::forLaunch(const Desk& desk) {
    if (!readOnlyDesk(desk)) return desk.dir;
    return stateDosDirectory(desk);
}

bool StateDirectory::launchable(const Desk& desk) {
    return !readOnlyDesk(desk) || !stateDosDirectory(desk).empty();
}
