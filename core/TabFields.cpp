/*
 * Turns fields into tab-separated lines and back: escaped makes one field fit to stand between
 * tabs, lines cuts a whole text into lines, and split cuts a line into fields and undoes the
 * escapes.
 */
#include "core/TabFields.h"

std::string TabFields::escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

std::vector<std::string> TabFields::split(const std::string& line) {
    // Begins with one empty field, so even an empty line gives one.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            out.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            // An unknown escape gives its second character; a lone backslash at the line's end is
            // kept.
            const char n = line[++i];
            out.back() += n == 't' ? '\t' : n == 'n' ? '\n' : n;
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::vector<std::string> TabFields::lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
        if (!out.back().empty() && out.back().back() == '\r') out.back().pop_back();
    }
    return out;
}
