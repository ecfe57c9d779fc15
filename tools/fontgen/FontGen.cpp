// Writes the C++ source of the fonts linked into Tovandel's graphics layer.
//
//   tv_fontgen <console font .psf.gz> <triplex .jhf> <small .jhf> <output .cpp>
//
// The 8x8 font is laid out in the PC character set: each of the 256 codes
// takes the console font's glyph for the same character in Unicode.

#include "HersheyFont.h"
#include "PsfFont.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {
// The PC character set (code page 437) in Unicode.
constexpr std::uint16_t pcCharacterSet[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0};

// Stand-ins for characters the console font lacks: a similar shape, else
// the replacement mark, else the question mark.
const std::uint8_t* glyphOrStandIn(const PsfFont& font, std::uint16_t unicode) {
    constexpr std::uint16_t similar[][2] = {
        {0x2219, 0x00B7}, {0x00A0, 0x0020}, {0x03B5, 0x20AC}, {0x03B2, 0x00DF}, {0x03BC, 0x00B5}};
    if (const std::uint8_t* g = font.glyphFor(unicode)) return g;
    for (const auto& pair : similar)
        if (pair[0] == unicode)
            if (const std::uint8_t* g = font.glyphFor(pair[1])) return g;
    if (const std::uint8_t* g = font.glyphFor(0xFFFD)) return g;
    return font.glyphFor('?');
}

void writeBitmapFont(std::ostream& out, const PsfFont& font) {
    out << "const std::uint8_t bitmapFont8x8[256 * 8] = {\n";
    for (int code = 0; code < 256; ++code) {
        const std::uint8_t* rows = code == 0 ? nullptr : glyphOrStandIn(font, pcCharacterSet[code]);
        out << "   ";
        for (int row = 0; row < 8; ++row)
            out << ' ' << (rows ? int(rows[row]) : 0) << ',';
        out << '\n';
    }
    out << "};\n\n";
}

struct Extent {
    int top = 0, bottom = 0;
};

Extent verticalExtent(const HersheyGlyph& glyph) {
    Extent e{127, -128};
    for (const HersheyPoint& p : glyph.points) {
        e.top = std::min(e.top, p.y);
        e.bottom = std::max(e.bottom, p.y);
    }
    return e;
}

const HersheyGlyph& glyphOf(const HersheyFont& font, char c) {
    return font.glyphs()[std::size_t(c - ' ')];
}

// Line metrics from the letters themselves: capitals give the top and the
// baseline, the descending lower-case letters the bottom.
void writeStrokeFont(std::ostream& out, const HersheyFont& font, const std::string& name) {
    const auto& glyphs = font.glyphs();
    out << "constexpr StrokePoint " << name << "Points[] = {\n";
    std::vector<std::uint16_t> firsts;
    std::size_t total = 0;
    for (const HersheyGlyph& g : glyphs) {
        firsts.push_back(std::uint16_t(total));
        out << "   ";
        for (const HersheyPoint& p : g.points)
            out << " {" << p.x << ", " << p.y << ", " << (p.penUp ? 1 : 0) << "},";
        out << '\n';
        total += g.points.size();
    }
    out << "    {0, 0, 1}};\n\n";
    out << "constexpr StrokeGlyph " << name << "Glyphs[] = {\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        out << "    {" << glyphs[i].left << ", " << glyphs[i].right << ", " << firsts[i] << ", "
            << glyphs[i].points.size() << "},\n";
    out << "};\n\n";
    const Extent capital = verticalExtent(glyphOf(font, 'H'));
    int bottom = capital.bottom;
    for (char c : std::string("gjpqy"))
        bottom = std::max(bottom, verticalExtent(glyphOf(font, c)).bottom);
    out << "constinit const StrokeFontData " << name << "FontData = {" << name << "Glyphs, 32, "
        << glyphs.size() << ", " << name << "Points, " << capital.top << ", " << capital.bottom
        << ", " << bottom << "};\n\n";
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: tv_fontgen font.psf.gz triplex.jhf small.jhf out.cpp\n");
        return 2;
    }
    PsfFont bitmap;
    if (!bitmap.load(argv[1]) || bitmap.height() != 8) {
        std::fprintf(stderr, "tv_fontgen: %s: %s\n", argv[1],
                     bitmap.error().empty() ? "not an 8x8 font" : bitmap.error().c_str());
        return 1;
    }
    HersheyFont triplex, small;
    for (auto [font, path] : {std::pair{&triplex, argv[2]}, std::pair{&small, argv[3]}}) {
        if (!font->load(path) || font->glyphs().size() < 95) {
            std::fprintf(stderr, "tv_fontgen: %s: %s\n", path,
                         font->error().empty() ? "too few glyphs" : font->error().c_str());
            return 1;
        }
    }
    std::ostringstream out;
    out << "// Generated by tv_fontgen from the font files; do not edit.\n"
        << "#include \"platform/graphics/FontTables.h\"\n\n";
    writeBitmapFont(out, bitmap);
    writeStrokeFont(out, triplex, "triplex");
    writeStrokeFont(out, small, "small");
    std::ofstream file(argv[4]);
    file << out.str();
    return file.good() ? 0 : 1;
}
