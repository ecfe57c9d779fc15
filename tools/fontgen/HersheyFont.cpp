#include "HersheyFont.h"

#include <fstream>

namespace {
// Every coordinate is a character whose distance from 'R' is the value.
int coordinate(char c) {
    return int(static_cast<unsigned char>(c)) - 'R';
}

// Characters a record of this header still needs: the count in columns 6-8
// includes the bounds pair, two characters per pair.
std::size_t recordLength(const std::string& record) {
    if (record.size() < 8) return 8;
    return 8 + 2 * std::size_t(std::stoi(record.substr(5, 3)));
}
} // namespace

bool HersheyFont::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        error_ = "cannot open " + path;
        return false;
    }
    // A record may continue on the following lines; it ends when it has as
    // many characters as its header announces.
    std::string record, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        record += line;
        if (record.size() >= recordLength(record)) {
            if (!parseRecord(record)) return false;
            record.clear();
        }
    }
    if (!record.empty() || glyphs_.empty()) {
        error_ = "incomplete font file " + path;
        return false;
    }
    return true;
}

bool HersheyFont::parseRecord(const std::string& record) {
    const std::size_t length = recordLength(record);
    if (length < 10 || record.size() < length) {
        error_ = "bad glyph record";
        return false;
    }
    HersheyGlyph glyph;
    glyph.left = coordinate(record[8]);
    glyph.right = coordinate(record[9]);
    bool liftNext = false;
    for (std::size_t at = 10; at + 1 < length; at += 2) {
        if (record[at] == ' ' && record[at + 1] == 'R') {
            liftNext = true;
            continue;
        }
        if (liftNext && !glyph.points.empty()) glyph.points.back().penUp = true;
        liftNext = false;
        glyph.points.push_back({coordinate(record[at]), coordinate(record[at + 1]), false});
    }
    if (!glyph.points.empty()) glyph.points.back().penUp = true;
    glyphs_.push_back(std::move(glyph));
    return true;
}
