/*
 * Finds the width and height a picture claims from a few fields of its bytes, without decoding any
 * pixels. measure() first lets raster() pick a parser by the file's opening bytes and turns to the
 * SVG tag only when that gives Unknown; fits() then judges the result against the caller's bounds.
 * The parsers read through Bytes and end in sized() or cutShort(), whose Unknown fits() refuses.
 * Sizes are doubles, so sums and full 32-bit values cannot overflow.
 */
#include "platform/host/PictureSize.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using Measure = PictureSize::Measure;

// The bytes of a header, read only where they are: a field past the end
// reads as 0 and marks the header cut short.
class Bytes {
  public:
    explicit Bytes(const std::string& bytes) : b_(bytes) {}
    // Takes the offset just past the last byte needed: has(26) means bytes 0 to 25 are there.
    bool has(std::size_t end) const { return end <= b_.size(); }
    unsigned at(std::size_t i) const {
        return i < b_.size() ? static_cast<unsigned char>(b_[i]) : 0;
    }
    std::uint32_t le16(std::size_t i) const { return at(i) | at(i + 1) << 8; }
    std::uint32_t be16(std::size_t i) const { return at(i) << 8 | at(i + 1); }
    std::uint32_t le32(std::size_t i) const { return le16(i) | le16(i + 2) << 16; }
    std::uint32_t be32(std::size_t i) const { return be16(i) << 16 | be16(i + 2); }
    bool starts(std::size_t i, const char* text) const {
        // The mark ends at its first zero byte, so marks that contain one are tested with at()
        // instead.
        const std::string t(text);
        return has(i + t.size()) && b_.compare(i, t.size(), t) == 0;
    }
    const std::string& text() const { return b_; }
    std::size_t size() const { return b_.size(); }

  private:
    // A reference, not a copy: the string must outlive this object.
    const std::string& b_;
};

Measure sized(double w, double h) {
    return {PictureSize::Kind::Raster, w, h};
}

Measure cutShort() {
    return {};
}

Measure bmp(const Bytes& b) {
    if (!b.has(26)) return cutShort();
    // A 12-byte info header holds 16-bit sizes; the others hold signed 32-bit ones, where a
    // negative height means rows stored top down. The sign is dropped after the step to double, as
    // the lowest 32-bit value has no positive counterpart.
    if (b.le32(14) == 12) return sized(b.le16(18), b.le16(20));
    return sized(std::abs(static_cast<double>(static_cast<std::int32_t>(b.le32(18)))),
                 std::abs(static_cast<double>(static_cast<std::int32_t>(b.le32(22)))));
}

Measure pcx(const Bytes& b) {
    if (!b.has(12)) return cutShort();
    const auto word = [&](std::size_t at) { return static_cast<std::int16_t>(b.le16(at)); };
    // The header gives the corners of a window, both inclusive: 0 to 639 is 640 pixels.
    return sized(std::abs(word(8) - word(4) + 1.0), std::abs(word(10) - word(6) + 1.0));
}

// The logical screen and every image in it: a frame may claim more.
Measure gif(const Bytes& b) {
    if (!b.has(13)) return cutShort();
    double w = b.le16(6), h = b.le16(8);
    // The low three bits of the flags give the colour table's length: 7 means 3 << 8, or 768
    // bytes, so the blocks start at 781.
    std::size_t at = 13 + ((b.at(10) & 0x80) ? 3u << ((b.at(10) & 7) + 1) : 0);
    while (b.has(at + 1)) {
        const unsigned block = b.at(at);
        if (block == 0x3B) break;
        if (block == 0x2C) {
            if (!b.has(at + 10)) return cutShort();
            // An image counts from its own left edge: 300 wide at 100 needs 400, even if the
            // logical screen says 320.
            w = std::max<double>(w, b.le16(at + 5) + static_cast<double>(b.le16(at + 1)));
            h = std::max<double>(h, b.le16(at + 7) + static_cast<double>(b.le16(at + 3)));
            const unsigned flags = b.at(at + 9);
            at += 10 + ((flags & 0x80) ? 3u << ((flags & 7) + 1) : 0) + 1; // and the code size
        } else if (block == 0x21) {
            at += 2;
        } else {
            break;
        }
        // Data comes in runs led by a length byte, and a length of 0 ends them. Where the file
        // stops early, the outer loop ends too and the size found so far stands.
        while (b.has(at + 1) && b.at(at) != 0)
            at += 1 + b.at(at);
        ++at;
    }
    return sized(w, h);
}

Measure jpeg(const Bytes& b) {
    for (std::size_t at = 2; b.has(at + 4);) {
        if (b.at(at) != 0xFF) return cutShort();
        const unsigned marker = b.at(at + 1);
        // Any number of 0xFF fill bytes may stand before a marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // C4, C8 and CC lie in the range of the frame markers but head no frame, so their bytes
        // must not be read as a size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The height comes before the width here.
        if (frame) return b.has(at + 9) ? sized(b.be16(at + 7), b.be16(at + 5)) : cutShort();
        // These markers stand alone, with no length after them.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker's: 16 moves on by 18. Even a
        // length of 0 moves on by 2, so the loop ends.
        at += 2 + b.be16(at + 2);
    }
    return cutShort();
}

Measure webp(const Bytes& b) {
    // Sizes are stored less one in 24 bits, 639 for 640. The height's read takes in byte 30, which
    // may lie past the end, but the mask drops it.
    if (b.starts(12, "VP8X") && b.has(30))
        return sized((b.le32(24) & 0xFFFFFF) + 1.0, (b.le32(27) & 0xFFFFFF) + 1.0);
    if (b.starts(12, "VP8L") && b.has(25)) {
        // Two 14-bit fields, each stored less one, packed with the width lowest.
        const std::uint32_t bits = b.le32(21);
        return sized((bits & 0x3FFF) + 1.0, ((bits >> 14) & 0x3FFF) + 1.0);
    }
    // The top two bits of each word are a scaling hint, not part of the size.
    if (b.starts(12, "VP8 ") && b.has(30)) return sized(b.le16(26) & 0x3FFF, b.le16(28) & 0x3FFF);
    return cutShort();
}

// The numbers of a text header after `from`, skipping blanks and comments.
bool textNumbers(const std::string& t, std::size_t from, double& first, double& second) {
    double found[2];
    std::size_t at = from;
    for (double& number : found) {
        while (at < t.size() && (std::isspace(static_cast<unsigned char>(t[at])) || t[at] == '#')) {
            if (t[at] == '#')
                while (at < t.size() && t[at] != '\n')
                    ++at;
            else
                ++at;
        }
        // Asking for a digit first keeps strtod from taking a sign, "inf" or "nan". The results
        // are set only when both numbers are found.
        if (at >= t.size() || !std::isdigit(static_cast<unsigned char>(t[at]))) return false;
        number = std::strtod(t.c_str() + at, nullptr);
        while (at < t.size() && std::isdigit(static_cast<unsigned char>(t[at])))
            ++at;
    }
    first = found[0];
    second = found[1];
    return true;
}

Measure pnm(const Bytes& b) {
    double w = 0, h = 0;
    return textNumbers(b.text(), 2, w, h) ? sized(w, h) : cutShort();
}

Measure xpm(const Bytes& b) {
    // The first quoted string of an XPM opens with the width and the height.
    const std::size_t quote = b.text().find('"');
    double w = 0, h = 0;
    return quote != std::string::npos && textNumbers(b.text(), quote + 1, w, h) ? sized(w, h)
                                                                                : cutShort();
}

Measure tiff(const Bytes& b) {
    const bool little = b.at(0) == 'I';
    const auto u16 = [&](std::size_t i) { return little ? b.le16(i) : b.be16(i); };
    const auto u32 = [&](std::size_t i) { return little ? b.le32(i) : b.be32(i); };
    const std::size_t ifd = u32(4);
    if (!b.has(ifd + 2)) return cutShort();
    // -1 marks a tag not seen yet, so a directory that lacks either one gives no size.
    double w = -1, h = -1;
    const unsigned count = u16(ifd);
    for (unsigned i = 0; i < count && b.has(ifd + 2 + 12 * (i + 1)); ++i) {
        const std::size_t e = ifd + 2 + 12 * i;
        const unsigned tag = u16(e), type = u16(e + 2);
        // A 16-bit value fills only the first half of its 4-byte field. Read as 32 bits in a
        // big-endian file, 640 would come out as 640 << 16.
        const double value = type == 3 ? u16(e + 8) : u32(e + 8);
        if (tag == 256) w = value;
        if (tag == 257) h = value;
    }
    return w < 0 || h < 0 ? cutShort() : sized(w, h);
}

// Each entry of the directory, and the size each embedded bitmap claims.
Measure icon(const Bytes& b) {
    const unsigned count = b.le16(4);
    if (count == 0 || !b.has(6 + 16 * count)) return cutShort();
    double w = 0, h = 0;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t e = 6 + 16 * i;
        // One byte cannot hold 256, so the directory writes it as 0.
        w = std::max<double>(w, b.at(e) ? b.at(e) : 256);
        h = std::max<double>(h, b.at(e + 1) ? b.at(e + 1) : 256);
        const std::size_t image = b.le32(e + 12);
        if (b.starts(image, "\x89PNG") && b.has(image + 24)) {
            w = std::max<double>(w, b.be32(image + 16));
            h = std::max<double>(h, b.be32(image + 20));
        } else if (b.has(image + 12)) {
            w = std::max(
                w, std::abs(static_cast<double>(static_cast<std::int32_t>(b.le32(image + 4)))));
            // The bitmap's height covers the colour rows and the mask below them: 64 means a
            // picture 32 high.
            h = std::max(
                h, std::abs(static_cast<double>(static_cast<std::int32_t>(b.le32(image + 8)))) / 2);
        }
    }
    return sized(w, h);
}

Measure ilbm(const Bytes& b) {
    return b.starts(12, "BMHD") && b.has(24) ? sized(b.be16(20), b.be16(22)) : cutShort();
}

// Serves both file extensions and units; one leading point is dropped, so ".TGA" becomes "tga".
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!text.empty() && text[0] == '.') text.erase(0, 1);
    return text;
}

// A length of an SVG attribute in pixels: a number and an optional unit; 0
// for a percentage or anything else that gives no size.
double svgLength(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value) || value <= 0) return 0;
    // Units are turned into pixels at 96 to the inch: "12pt" is 16, "210mm" about 793.7, and
    // "100%" gives 0.
    const std::string unit = lower(std::string(end).substr(0, 2));
    if (unit.empty() || unit == "px") return value;
    if (unit == "pt") return value * 96 / 72;
    if (unit == "pc") return value * 16;
    if (unit == "mm") return value * 96 / 25.4;
    if (unit == "cm") return value * 96 / 2.54;
    if (unit == "in") return value * 96;
    return 0;
}

std::string svgAttribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // A blank before the name and an equals sign after it are required, so "width" is not
        // found inside "stroke-width".
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq])))
            ++eq;
        if (!starts || eq >= tag.size() || tag[eq] != '=') continue;
        const std::size_t open = tag.find_first_of("\"'", eq);
        if (open == std::string::npos) return {};
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const std::size_t close = tag.find(tag[open], open + 1);
        return close == std::string::npos ? std::string() : tag.substr(open + 1, close - open - 1);
    }
    return {};
}

} // namespace

// Formats with a distinctive mark are tried first, those known by a few small byte values last. An
// empty file reads as zeros, matches none of them and comes out Unknown.
PictureSize::Measure PictureSize::raster(const std::string& bytes, const std::string& extension) {
    const Bytes b(bytes);
    if (b.starts(0, "\x89PNG\r\n\x1a\n"))
        return b.has(24) ? sized(b.be32(16), b.be32(20)) : cutShort();
    if (b.starts(0, "BM")) return bmp(b);
    if (b.starts(0, "GIF87a") || b.starts(0, "GIF89a")) return gif(b);
    if (b.at(0) == 0xFF && b.at(1) == 0xD8) return jpeg(b);
    if (b.starts(0, "RIFF") && b.starts(8, "WEBP")) return webp(b);
    if (b.starts(0, "qoif")) return b.has(12) ? sized(b.be32(4), b.be32(8)) : cutShort();
    if (b.at(0) == 'P' && b.at(1) >= '1' && b.at(1) <= '6') return pnm(b);
    if (b.starts(0, "/* XPM */")) return xpm(b);
    if (b.starts(0, "II*")) return tiff(b);
    if (b.starts(0, "MM") && b.at(2) == 0 && b.at(3) == '*') return tiff(b);
    if (b.starts(0, "FORM") && (b.starts(8, "ILBM") || b.starts(8, "PBM "))) return ilbm(b);
    if (b.starts(0, "gimp xcf ")) return b.has(22) ? sized(b.be32(14), b.be32(18)) : cutShort();
    // PCX has only a first byte of 10 and an encoding byte of 0 or 1 to go by, so it waits until
    // the longer marks have failed.
    if (b.at(0) == 10 && b.at(2) <= 1) return pcx(b);
    // A TGA file has no mark of its own, and its first bytes may read as an
    // icon's: its name decides.
    if (lower(extension) == "tga") return b.has(18) ? sized(b.le16(12), b.le16(14)) : cutShort();
    if (b.at(0) == 0 && b.at(1) == 0 && (b.at(2) == 1 || b.at(2) == 2) && b.at(3) == 0)
        return icon(b);
    return cutShort();
}

PictureSize::Measure PictureSize::drawing(const std::string& bytes) {
    const std::size_t open = bytes.find("<svg");
    const std::size_t close = open == std::string::npos ? open : bytes.find('>', open);
    if (close == std::string::npos) return {};
    const std::string tag = bytes.substr(open, close - open);
    Measure m{Kind::Drawing, svgLength(svgAttribute(tag, "width")),
              svgLength(svgAttribute(tag, "height"))};
    // Both must be given; with only one, the view box decides both sides.
    if (m.width > 0 && m.height > 0) return m;
    // Without a size of its own a drawing is as large as its view box.
    double box[4] = {0, 0, 0, 0};
    const std::string view = svgAttribute(tag, "viewBox");
    const char* at = view.c_str();
    // The box is x, y, width and height, parted by blanks or commas: "0 0 300 150" gives 300 by
    // 150. Fewer than four numbers give a drawing without a size.
    for (double& v : box) {
        char* end = nullptr;
        v = std::strtod(at, &end);
        if (end == at) return {Kind::Drawing, 0, 0};
        at = end;
        while (*at == ',' || std::isspace(static_cast<unsigned char>(*at)))
            ++at;
    }
    return {Kind::Drawing, box[2] > 0 ? box[2] : 0, box[3] > 0 ? box[3] : 0};
}

PictureSize::Measure PictureSize::measure(const std::string& bytes, const std::string& extension) {
    const Measure picture = raster(bytes, extension);
    if (picture.kind != Kind::Unknown) return picture;
    // A drawing begins with its tag, an XML declaration or a comment.
    const std::string head = bytes.substr(0, 4096);
    // Only the first 4096 bytes are searched for the tag, unless the extension says svg; drawing()
    // then looks through the whole text.
    if (head.find("<svg") != std::string::npos || lower(extension) == "svg") return drawing(bytes);
    return {};
}

bool PictureSize::fits(const Measure& m, int largestSide, int drawnWidth) {
    if (m.kind == Kind::Unknown || !std::isfinite(m.width) || !std::isfinite(m.height))
        return false;
    double w = m.width, h = m.height;
    if (m.kind == Kind::Drawing && drawnWidth > 0) {
        if (w <= 0 || h <= 0) return false;
        // The height follows the width in proportion: 300 by 150 drawn 1200 wide becomes 600 high,
        // and that is what the bound is held against.
        h = h * drawnWidth / w;
        w = drawnWidth;
    }
    // A side under one pixel is refused as well, which covers a drawing that names no size.
    return w >= 1 && h >= 1 && w <= largestSide && h <= largestSide;
}
