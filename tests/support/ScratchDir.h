#pragma once
// A fresh host directory per test, reachable through the DOS layer, with
// byte-level access for building and checking icon files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/Dos.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"

using Bytes = std::vector<std::uint8_t>;

class ScratchDir {
  public:
    ScratchDir() {
        host_ = makeScratchFolder("tovandel-icons-");
        Dos::configureDrives("");
    }
    ~ScratchDir() { std::filesystem::remove_all(host_); }

    std::filesystem::path host(const std::string& name = "") const { return host_ / name; }
    // The DOS path of a name in this directory ("" for the directory itself).
    std::string dos(const std::string& name = "") const {
        const std::string dir = Dos::dosPathOf(host_.string());
        return name.empty() ? dir : dir + "\\" + name;
    }
    void put(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(host(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Bytes get(const std::string& name) const { return readFileBytes(host(name)); }
    bool has(const std::string& name) const { return std::filesystem::exists(host(name)); }

  private:
    std::filesystem::path host_;
};

// A 515-byte icon file: the header, then every pixel byte from the rule
// byteAt(x, k) for column x and byte k (rows 2k and 2k + 1).
template <typename Rule> Bytes iconBytes(int lastColumn, int lastRow, int version, Rule byteAt) {
    Bytes bytes{static_cast<std::uint8_t>(lastColumn), static_cast<std::uint8_t>(lastRow),
                static_cast<std::uint8_t>(version)};
    for (int x = 0; x < 32; ++x)
        for (int k = 0; k < 16; ++k)
            bytes.push_back(static_cast<std::uint8_t>(byteAt(x, k)));
    return bytes;
}

// Pixel (x, y) of a 515-byte file in the stored layout.
inline int storedPixel(const Bytes& file, int x, int y) {
    const int byte = file.at(3 + 16 * x + y / 2);
    return y % 2 == 0 ? byte >> 4 : byte & 15;
}
