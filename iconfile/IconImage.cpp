#include "iconfile/IconImage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>

#include "iconfile/IconPictures.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"

namespace {

constexpr int headerBytes = 3;
constexpr int pixelBytes = IconPictures::pixelBytes;

// Reads the pixel block whole, so that a file cut short draws nothing rather
// than a picture with a torn edge that would then be kept for good.
bool readPixelBlock(const std::string& path, std::array<std::uint8_t, pixelBytes>& block) {
    DosFile* file = Dos::open(path, "rb");
    if (!file) return false;
    std::array<std::uint8_t, headerBytes + pixelBytes> bytes{};
    const bool complete = Dos::read(bytes.data(), bytes.size(), file) == bytes.size();
    Dos::closeAfterReading(file);
    if (complete) std::copy(bytes.begin() + headerBytes, bytes.end(), block.begin());
    return complete;
}

// A picture read once for every image of its name while listings are held
// (a start, where the buttons of a page share a few icons).
bool readSharedBlock(const std::string& path, std::array<std::uint8_t, pixelBytes>& block) {
    const IconPictures::Kept& k = IconPictures::installed().kept.get(path, [&] {
        IconPictures::Kept fresh;
        fresh.read = readPixelBlock(path, fresh.block);
        return fresh;
    });
    if (k.read) block = k.block;
    return k.read;
}

[[noreturn]] void outOfMemory() {
    std::fputs("\nNot enough memory for icon image.\n", stdout);
    std::fflush(stdout);
    Dos::exit(1);
}

} // namespace

IconImage::IconImage(const std::string& fileName) : fileName_(fileName.substr(0, nameCapacity)) {}

IconImage::~IconImage() = default;

void IconImage::draw(int x, int y) {
    if (!cache_) load();
    if (cache_) Graphics::putImage(x, y, cache_.get(), CopyPut);
}

// The file's pixels go straight into the block that every draw puts, rather
// than pixel by pixel onto the screen and then read back from it.
void IconImage::load() {
    std::array<std::uint8_t, pixelBytes> block{};
    if (!readSharedBlock(fileName_, block)) return;
    const std::size_t size = Graphics::imageSize(0, 0, 31, 31);
    cache_.reset(new (std::nothrow) std::uint8_t[size]);
    if (!cache_) outOfMemory();
    // The block's layout: width and height, 16 bits each, low byte first,
    // then one colour a pixel, row by row. The file holds columns of two
    // pixels a byte, the upper half first.
    std::uint8_t* out = cache_.get();
    out[0] = 32, out[1] = 0, out[2] = 32, out[3] = 0;
    std::uint8_t* pixels = out + (size - 32 * 32);
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 16; ++j) {
            const std::uint8_t byte = block[std::size_t(16 * i + j)];
            pixels[(2 * j) * 32 + i] = byte >> 4;
            pixels[(2 * j + 1) * 32 + i] = byte & 15;
        }
    }
}
