#pragma once
// A rectangle of the screen kept in memory: a 4-byte header (width and
// height, 16 bits each, low byte first) and then one colour number per
// pixel, row by row. Pixels of the rectangle that lie off the screen are
// kept as colour 0 and never put back.

#include <cstddef>

class Raster;

class ImageBlock {
  public:
    static constexpr std::size_t headerBytes = 4;
    static std::size_t size(int left, int top, int right, int bottom);
    static void capture(const Raster& raster, int left, int top, int right, int bottom,
                        void* block);
    // op: 1 exclusive-or, anything else plain copy.
    static void put(Raster& raster, int left, int top, const void* block, int op);
};
