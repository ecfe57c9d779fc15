#pragma once
// Page files for the real-window tests, written as the desk writes them
// (DOS line ends), and the first entry read back.

#include "support/WholeFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// One button of a page file.
struct Entry {
    int x, y;
    std::string title, path, program, key;
    int isPage = 0;
};

inline void writePage(const std::filesystem::path& file, const std::vector<Entry>& entries) {
    std::ostringstream s;
    s << "\n" << static_cast<int>(entries.size()) - 1 << "\n";
    for (const Entry& e : entries)
        s << e.x << "\n"
          << e.y << "\n"
          << e.title << "\n"
          << e.path << "\n"
          << e.program << "\n"
          << "D:\\NONE.ICN\n\n"
          << e.key << "\n"
          << e.isPage << "\n0\n0\n0\n\n";
    std::string dos;
    for (char c : s.str())
        dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(file, std::ios::binary) << dos;
}

// The lines of the page file's first entry: x, y, title, ...
inline std::vector<std::string> firstEntry(const std::filesystem::path& file) {
    std::istringstream in(readWholeFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 5) return {};
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}
