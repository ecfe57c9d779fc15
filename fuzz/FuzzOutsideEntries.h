#pragma once
// Fuzz entries for what comes from outside the desk's own files: pictures of
// every format the image library reads, desktop entries and icon themes.
// Each takes one input, runs the reader the desk or tovimport runs on it, and
// checks what the reader promises; true when every check held.

#include <cstddef>
#include <cstdint>

class FuzzOutsideEntries {
  public:
    // The first byte chooses the file's extension (TGA has no mark of its
    // own), the rest is the file.
    static bool pictureFile(const std::uint8_t* data, std::size_t size);
    static bool desktopEntry(const std::uint8_t* data, std::size_t size);
    // The input is the index.theme of a theme the user's settings name.
    static bool iconTheme(const std::uint8_t* data, std::size_t size);
};
