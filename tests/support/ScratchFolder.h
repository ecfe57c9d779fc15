#pragma once
// A fresh, empty folder under the system's temporary directory, named apart
// for every call, so tests running side by side never share one.
//
// The name is a valid 8.3 name ("TV3F09A2"), which DOS sees as it is: the
// temporary directory of a busy machine holds hundreds of folders of test
// runs, and a long name's short form there could change while a test runs
// as others come and go beside it. (The prefix says what the folder is for
// only in the caller.)

#include <filesystem>
#include <random>
#include <string>

inline std::filesystem::path makeScratchFolder(const std::string& /*prefix*/) {
    namespace fs = std::filesystem;
    std::random_device random;
    static constexpr char hex[] = "0123456789ABCDEF";
    for (;;) {
        std::string name = "TV";
        const unsigned bits = random();
        for (int shift = 20; shift >= 0; shift -= 4)
            name += hex[(bits >> shift) & 15];
        const fs::path folder = fs::temp_directory_path() / name;
        if (fs::create_directory(folder)) return fs::canonical(folder);
    }
}
