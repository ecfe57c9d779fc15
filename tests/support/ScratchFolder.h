#pragma once
// A fresh, empty folder under the system's temporary directory, named apart
// for every call, so tests running side by side never share one.
//
// The name is a valid 8.3 name ("TV3F09A2"), which DOS sees as it is: the
// temporary directory of a busy machine holds hundreds of folders of test
// runs, and a long name's short form there could change while a test runs
// as others come and go beside it. A folder left behind by a run that was
// killed is known by the TV that begins its name.
//
// A death test's child sets up its own fixture and then ends inside the code
// under test, so its TearDown never runs and its folder would be left behind
// on every run. Each process therefore removes, as it exits, the folders it
// made itself and that are still there; a forked child never touches its
// parent's.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace scratch_detail {

inline std::vector<std::pair<pid_t, std::filesystem::path>>& made() {
    static std::vector<std::pair<pid_t, std::filesystem::path>> folders;
    return folders;
}

inline void removeOwnAtExit() {
    std::error_code ignored;
    for (const auto& [owner, folder] : made())
        if (owner == getpid()) std::filesystem::remove_all(folder, ignored);
}

} // namespace scratch_detail

inline std::filesystem::path makeScratchFolder() {
    namespace fs = std::filesystem;
    // The list is built before the handler is registered, so that it is
    // still there when the handler runs.
    static const bool registered =
        (scratch_detail::made(), std::atexit(scratch_detail::removeOwnAtExit) == 0);
    (void)registered;
    std::random_device random;
    static constexpr char hex[] = "0123456789ABCDEF";
    for (;;) {
        std::string name = "TV";
        const unsigned bits = random();
        for (int shift = 20; shift >= 0; shift -= 4)
            name += hex[(bits >> shift) & 15];
        const fs::path folder = fs::temp_directory_path() / name;
        if (fs::create_directory(folder)) {
            scratch_detail::made().emplace_back(getpid(), fs::canonical(folder));
            return scratch_detail::made().back().second;
        }
    }
}
