#pragma once
// Picture files in and out, for the code that turns pictures into icons:
// decodes a picture file into 0xRRGGBB pixels and writes RGB pixels as a PNG
// file, through the image library the program's top chooses (use()). A
// program that never decodes a picture (the icon converter, the build's
// picture tool) chooses none and so links no image library; without one
// both calls fail.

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
    using Decode = bool (*)(const std::string& hostPath, RgbImage& image, int svgWidth);
    using SavePng = bool (*)(const std::string& hostPath, const RgbImage& image);

    // The image library from here on.
    static void use(Decode decode, SavePng savePng);

    // False (image untouched) when the file is missing or cannot be decoded.
    // A drawing without a size of its own (SVG) is rendered svgWidth pixels
    // wide when svgWidth > 0, at its own size otherwise.
    [[nodiscard]] static bool decode(const std::string& hostPath, RgbImage& image,
                                     int svgWidth = 0);
    [[nodiscard]] static bool savePng(const std::string& hostPath, const RgbImage& image);
};
