#pragma once
// Fuzz entries for the files the desk reads from its disk: each takes one
// input as a file's bytes, runs the reader the desk runs on it, and checks
// what the reader promises. True when every check held; the harness turns a
// false into a crash, the regression test into a failure.

#include <cstddef>
#include <cstdint>

class FuzzFileEntries {
  public:
    static bool pageFile(const std::uint8_t* data, std::size_t size);
    static bool configFile(const std::uint8_t* data, std::size_t size);
    // The first line is the level count argument of the return form, the
    // rest is MENUS.TMP.
    static bool menusFile(const std::uint8_t* data, std::size_t size);
    static bool logFile(const std::uint8_t* data, std::size_t size);
    static bool iconFile(const std::uint8_t* data, std::size_t size);
    static bool pcxFile(const std::uint8_t* data, std::size_t size);
    static bool undoJournal(const std::uint8_t* data, std::size_t size);
};
