#pragma once
// Picture files in and out through SDL_image: decodes any picture it reads
// into 0xRRGGBB pixels, and writes RGB pixels as a PNG file. The library is
// loaded at the first call; without it both calls fail. The desk's own
// pictures (PCX backgrounds, screenshots, its window icon) use it directly;
// the desk and tovimport also hand it to ImageCodec for their icons.

#include <cstddef>
#include <string>

#include "platform/image/ImageCodec.h"

class SdlImages {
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
    [[nodiscard]] static bool decode(const std::string& hostPath, RgbImage& image,
                                     int svgWidth = 0);
    [[nodiscard]] static bool savePng(const std::string& hostPath, const RgbImage& image);
    // Makes it the image library of ImageCodec.
    static void useForIcons();
};
