#pragma once
// A text with the white space at both ends cut off, as the drive table reads
// its entries and tovan the lines of a DOSBox configuration.

#include <cctype>
#include <string>

inline std::string trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return text.substr(first, last - first);
}
