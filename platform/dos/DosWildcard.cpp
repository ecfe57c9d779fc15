/*
 * Comparison runs on fixed 11-character layouts, so dots, padding and case are settled before the
 * characters are looked at one by one.
 */
#include "platform/dos/DosWildcard.h"

#include <cctype>

std::array<char, 11> DosWildcard::layout(const std::string& text) {
    std::array<char, 11> fields;
    fields.fill(' ');
    // "." and ".." are names of their own, without an extension.
    const bool dots = text == "." || text == "..";
    const std::size_t dot = dots ? std::string::npos : text.find('.');
    const auto fill = [&](std::size_t from, std::size_t to, std::size_t first, std::size_t width) {
        for (std::size_t i = from, k = 0; i < to && k < width; ++i) {
            const char c = text[i];
            // What follows '*' in the same field is dropped: "A*B.TXT" becomes 'A', seven '?' and
            // "TXT".
            if (c == '*') {
                while (k < width)
                    fields[first + k++] = '?';
                return;
            }
            fields[first + k++] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    };
    fill(0, dot == std::string::npos ? text.size() : dot, 0, 8);
    if (dot != std::string::npos) {
        // Text from a second dot on is ignored, and each field is cut at its width.
        const std::size_t end = text.find('.', dot + 1);
        fill(dot + 1, end == std::string::npos ? text.size() : end, 8, 3);
    }
    return fields;
}

bool DosWildcard::matches(const std::string& pattern, const std::string& name) {
    const std::array<char, 11> p = layout(pattern);
    const std::array<char, 11> n = layout(name);
    // Only a '?' in the pattern is a wildcard; one in the name matches just '?'.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}
