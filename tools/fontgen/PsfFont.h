#pragma once
// A PC screen font (version 1, gzip-compressed) read into its glyph bitmaps
// and the Unicode values each glyph stands for.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PsfFont {
  public:
    // Reads the file; false (with a message in error()) when it is not an
    // 8-pixel-wide version-1 font.
    bool load(const std::string& path);
    const std::string& error() const { return error_; }
    int height() const { return height_; }
    // Rows of the glyph that shows a Unicode character, or null.
    const std::uint8_t* glyphFor(std::uint32_t unicode) const;
    const std::uint8_t* glyph(int index) const;
    int glyphCount() const { return glyphCount_; }

  private:
    bool parse(const std::vector<std::uint8_t>& data);
    void parseUnicodeTable(const std::vector<std::uint8_t>& data, std::size_t offset);

    std::string error_;
    int height_ = 0;
    int glyphCount_ = 0;
    std::vector<std::uint8_t> rows_;
    std::map<std::uint32_t, int> byUnicode_;
};
