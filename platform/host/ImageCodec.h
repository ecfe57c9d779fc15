#pragma once
// Picture files in and out: decodes any picture the host's image library
// reads into 0xRRGGBB pixels, and writes RGB pixels as a PNG file. The
// library is loaded at the first call; without it both calls fail.

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, row by row
    // 0 (transparent) to 255 (opaque) per pixel; empty for a picture
    // without transparency.
    std::vector<std::uint8_t> alpha;
};

class ImageCodec {
  public:
    // The bounds of what is decoded: pixels a side, bytes of a file, bytes
    // of a drawing (whose text the renderer holds whole as it draws).
    static constexpr int largestSide = 4096;
    static constexpr std::size_t largestFile = std::size_t(64) << 20;
    static constexpr std::size_t largestDrawing = std::size_t(4) << 20;

    // False (image untouched) when the file is missing, no regular file,
    // larger than the bounds or claims a picture larger than them in its
    // header (read before anything is decoded), or cannot be decoded. A
    // drawing (SVG) is rendered svgWidth pixels wide when svgWidth > 0, at
    // its own size otherwise; it must name a size or a view box.
    static bool decode(const std::string& hostPath, RgbImage& image, int svgWidth = 0);
    static bool savePng(const std::string& hostPath, const RgbImage& image);
};
