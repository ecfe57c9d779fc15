#pragma once
// A fresh, empty folder under the system's temporary directory, named apart
// for every call, so tests running side by side never share one.

#include <filesystem>
#include <random>
#include <string>

inline std::filesystem::path makeScratchFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::random_device random;
    for (;;) {
        const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(random()));
        if (fs::create_directory(folder)) return fs::canonical(folder);
    }
}
