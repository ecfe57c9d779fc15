#pragma once
// Fuzz entries for the texts that reach Tovandel's programs from outside:
// the desk's command line, icnconv's, the scripts of the scripted host and
// the lines of the batch files tovan runs. Same contract as FuzzFileEntries.

#include <cstddef>
#include <cstdint>

class FuzzTextEntries {
  public:
    // Lines of the input are the arguments after the program name.
    static bool deskCommandLine(const std::uint8_t* data, std::size_t size);
    // The input up to its first zero byte is icnconv's argument.
    static bool icnconvCommandLine(const std::uint8_t* data, std::size_t size);
    static bool script(const std::uint8_t* data, std::size_t size);
    // The input is a batch file; each line is also taken apart on its own.
    static bool batchLines(const std::uint8_t* data, std::size_t size);
};
