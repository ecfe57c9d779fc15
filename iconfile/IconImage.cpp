#include "iconfile/IconImage.h"

#include <array>
#include <cstdio>
#include <new>

#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"

namespace {

constexpr int headerBytes = 3;
constexpr int pixelBytes = 512;

// Reads the pixel block whole, so that a file cut short draws nothing rather
// than a picture with a torn edge that would then be kept for good.
bool readPixelBlock(const std::string& path, std::array<std::uint8_t, pixelBytes>& block) {
    DosFile* file = Dos::open(path, "rb");
    if (!file) return false;
    bool complete = true;
    for (int i = 0; i < headerBytes && complete; ++i)
        complete = Dos::getChar(file) >= 0;
    for (int i = 0; i < pixelBytes && complete; ++i) {
        const int byte = Dos::getChar(file);
        complete = byte >= 0;
        block[i] = static_cast<std::uint8_t>(byte);
    }
    Dos::close(file);
    return complete;
}

[[noreturn]] void outOfMemory() {
    Graphics::close();
    std::fputs("\nNot enough memory for icon image.\n", stdout);
    std::fflush(stdout);
    Dos::exit(1);
}

} // namespace

IconImage::IconImage(const std::string& fileName) : fileName_(fileName.substr(0, nameCapacity)) {}

IconImage::~IconImage() = default;

void IconImage::draw(int x, int y) {
    if (cache_) {
        Graphics::putImage(x, y, cache_.get(), CopyPut);
        return;
    }
    if (drawFromFile(x, y)) capture(x, y);
}

// The header is not looked at: a reserved toolbar picture draws like any other.
bool IconImage::drawFromFile(int x, int y) {
    std::array<std::uint8_t, pixelBytes> block{};
    if (!readPixelBlock(fileName_, block)) return false;
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 16; ++j) {
            const std::uint8_t byte = block[16 * i + j];
            Graphics::putPixel(x + i, y + 2 * j, byte >> 4);
            Graphics::putPixel(x + i, y + 2 * j + 1, byte & 15);
        }
    }
    return true;
}

void IconImage::capture(int x, int y) {
    const std::size_t size = Graphics::imageSize(x, y, x + 31, y + 31);
    cache_.reset(new (std::nothrow) std::uint8_t[size]);
    if (!cache_) outOfMemory();
    Graphics::getImage(x, y, x + 31, y + 31, cache_.get());
}
