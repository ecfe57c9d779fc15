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
    // False (image untouched) when the file is missing or cannot be decoded.
    // A drawing without a size of its own (SVG) is rendered svgWidth pixels
    // wide when svgWidth > 0, at its own size otherwise.
    static bool decode(const std::string& hostPath, RgbImage& image, int svgWidth = 0);
    static bool savePng(const std::string& hostPath, const RgbImage& image);
};
