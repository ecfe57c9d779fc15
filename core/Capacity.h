#pragma once
// The fixed sizes of the desk's texts, and the cut that keeps a text within
// one. Texts are cut where they cross a boundary: files, fields, arguments.

#include <cstddef>
#include <string>

// Capacities of the texts; cut at the boundaries (files, fields, arguments).
namespace Capacity {
inline constexpr std::size_t configDir = 60;
inline constexpr std::size_t levelPageFile = 60;
inline constexpr std::size_t levelTitle = 24;
inline constexpr std::size_t enteredText = 50;
inline constexpr std::size_t criticalErrorMessage = 49;
inline constexpr std::size_t title = 20;
inline constexpr std::size_t password = 10;
inline constexpr std::size_t key = 1;
inline constexpr std::size_t path = 50;
inline constexpr std::size_t program = 50;
inline constexpr std::size_t icon = 50;
inline constexpr std::size_t mainTitle = 24;
inline constexpr std::size_t pcxFile = 50;
inline constexpr std::size_t blankMinutes = 2;
} // namespace Capacity

// Cuts a text to a capacity (the fixed fields of the original program).
inline std::string clipText(const std::string& text, std::size_t capacity) {
    return text.size() > capacity ? text.substr(0, capacity) : text;
}
