#pragma once
// Every reader of outside input that is fuzzed, by name: the name is that of
// its harness (fuzz_<name>) and of its folder of regression inputs
// (tests/fixtures/fuzz/<name>/).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct FuzzReader {
    using Entry = bool (*)(const std::uint8_t* data, std::size_t size);
    std::string_view name;
    Entry entry;
};

class FuzzReaders {
  public:
    static std::span<const FuzzReader> all();
    // Null when no reader has that name.
    static const FuzzReader* find(std::string_view name);
};
