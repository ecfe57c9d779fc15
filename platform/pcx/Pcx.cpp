#include "platform/pcx/Pcx.h"

#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/ImageCodec.h"
#include "platform/pcx/PcxPainter.h"

#include <array>

namespace {
constexpr int vgaDisplay = 7;
constexpr int egaDisplay = 5;
constexpr std::size_t headerSize = 128;

constinit int currentDisplay = vgaDisplay;

// The screen shows at most 640 x 480 of a picture. A header that claims a
// far larger one (up to 65536 a side) would have the decoder allocate
// gigabytes and spend seconds on every redraw of the desk: such a file is
// refused like any other that is not a picture for this screen.
constexpr int largestSide = 4096;

bool showable(const PcxHeader& h) {
    return h.xMax - h.xMin + 1 <= largestSide && h.yMax - h.yMin + 1 <= largestSide;
}

std::int16_t word(const std::array<std::uint8_t, headerSize>& b, int at) {
    return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

bool plausible(const PcxHeader& h) {
    bool depth =
        h.bitsPerPixel == 1 || h.bitsPerPixel == 2 || h.bitsPerPixel == 4 || h.bitsPerPixel == 8;
    return h.manufacturer == 10 && h.encoding == 1 && depth && h.planes >= 1 && h.planes <= 4 &&
           h.xMax >= h.xMin && h.yMax >= h.yMin && h.bytesPerLine > 0;
}
} // namespace

int Pcx::setDisplay(int displayType) {
    if (displayType != vgaDisplay && displayType != egaDisplay) return PcxDisplayError;
    currentDisplay = displayType;
    return PcxSuccess;
}

int Pcx::displayType() {
    return currentDisplay;
}

int Pcx::readHeader(const std::string& path, PcxHeader& header) {
    DosFile* file = Dos::open(path, "rb");
    if (!file) return PcxFileError;
    std::array<std::uint8_t, headerSize> b{};
    std::size_t got = Dos::read(b.data(), b.size(), file);
    Dos::close(file);
    if (got != b.size()) return PcxFormatError;
    PcxHeader h;
    h.manufacturer = b[0];
    h.version = b[1];
    h.encoding = b[2];
    h.bitsPerPixel = b[3];
    h.xMin = word(b, 4);
    h.yMin = word(b, 6);
    h.xMax = word(b, 8);
    h.yMax = word(b, 10);
    h.hDpi = word(b, 12);
    h.vDpi = word(b, 14);
    h.planes = b[65];
    h.bytesPerLine = word(b, 66);
    if (!plausible(h)) return PcxFormatError;
    header = h;
    return PcxSuccess;
}

int Pcx::display(const std::string& path, int x, int y) {
    PcxHeader header;
    int result = readHeader(path, header);
    if (result != PcxSuccess) return result;
    if (!showable(header)) return PcxFormatError;
    if (!Graphics::isOpen()) return PcxDisplayError;
    RgbImage image;
    if (!ImageCodec::decode(Dos::hostPath(path), image)) return PcxFormatError;
    PcxPainter::paint(image, x, y);
    return PcxSuccess;
}
