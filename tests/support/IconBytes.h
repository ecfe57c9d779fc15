#pragma once
// Icon files built and read byte by byte.

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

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
