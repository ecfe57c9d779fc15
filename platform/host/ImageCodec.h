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
};

class ImageCodec {
  public:
    // False (image untouched) when the file is missing or cannot be decoded.
    static bool decode(const std::string& hostPath, RgbImage& image);
    static bool savePng(const std::string& hostPath, const RgbImage& image);
};
