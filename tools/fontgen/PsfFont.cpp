/*
 * Loads a PC screen font through zlib into one flat block of rows and a map from Unicode value to
 * glyph index. The load step gathers the whole file in memory, and the parser checks header and
 * size before it copies bitmaps. A lookup goes from character to index to a pointer into that
 * block, so the pointer holds only until the rows are replaced.
 */
#include "PsfFont.h"

#include <zlib.h>

namespace {
constexpr std::uint8_t magic0 = 0x36, magic1 = 0x04;
constexpr std::uint8_t mode512 = 0x01, modeHasTable = 0x02, modeSequences = 0x04;
} // namespace

bool PsfFont::load(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        error_ = "cannot open " + path;
        return false;
    }
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[4096];
    int n = 0;
    // gzread gives 0 at the end and a negative number on error, so n is judged once the file is
    // closed.
    while ((n = gzread(file, buffer, sizeof buffer)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    gzclose(file);
    if (n < 0) {
        error_ = "cannot read " + path;
        return false;
    }
    return parse(data);
}

bool PsfFont::parse(const std::vector<std::uint8_t>& data) {
    if (data.size() < 4 || data[0] != magic0 || data[1] != magic1) {
        error_ = "not a version-1 PC screen font";
        return false;
    }
    const std::uint8_t mode = data[2];
    height_ = data[3];
    glyphCount_ = (mode & mode512) ? 512 : 256;
    const std::size_t glyphBytes = std::size_t(glyphCount_) * std::size_t(height_);
    // 256 glyphs of height 16 take 4096 bytes, so such a file needs at least 4100; a table may
    // follow.
    if (height_ == 0 || data.size() < 4 + glyphBytes) {
        error_ = "font file cut short";
        return false;
    }
    rows_.assign(data.begin() + 4, data.begin() + 4 + std::ptrdiff_t(glyphBytes));
    // Without a table the index itself is the character: 65 finds glyph 65.
    if (mode & (modeHasTable | modeSequences))
        parseUnicodeTable(data, 4 + glyphBytes);
    else
        for (int i = 0; i < glyphCount_; ++i)
            byUnicode_.emplace(std::uint32_t(i), i);
    return true;
}

// Each glyph's entry lists 16-bit values: single characters, then after
// 0xFFFE sequences (which an 8x8 text screen cannot use), ending in 0xFFFF.
void PsfFont::parseUnicodeTable(const std::vector<std::uint8_t>& data, std::size_t offset) {
    int glyphIndex = 0;
    bool inSequences = false;
    // The bound skips an odd last byte. A table that ends early leaves the remaining glyphs
    // reachable by index only.
    for (std::size_t at = offset; at + 1 < data.size() && glyphIndex < glyphCount_; at += 2) {
        const std::uint32_t value = std::uint32_t(data[at]) | (std::uint32_t(data[at + 1]) << 8);
        if (value == 0xFFFF) {
            ++glyphIndex;
            inSequences = false;
        } else if (value == 0xFFFE) {
            inSequences = true;
        } else if (!inSequences) {
            // emplace keeps the first glyph that claims a value.
            byUnicode_.emplace(value, glyphIndex);
        }
    }
}

const std::uint8_t* PsfFont::glyph(int index) const {
    if (index < 0 || index >= glyphCount_) return nullptr;
    // One byte a row: glyph 65 at height 16 starts at byte 1040.
    return rows_.data() + std::size_t(index) * std::size_t(height_);
}

const std::uint8_t* PsfFont::glyphFor(std::uint32_t unicode) const {
    auto found = byUnicode_.find(unicode);
    return found == byUnicode_.end() ? nullptr : glyph(found->second);
}
