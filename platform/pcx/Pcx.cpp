#include "platform/pcx/Pcx.h"

#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/SdlImages.h"
#include "platform/pcx/PcxMachine.h"
#include "platform/pcx/PcxPainter.h"

#include <array>
#include <filesystem>

namespace {
constexpr int vgaDisplay = 7;
constexpr int egaDisplay = 5;
constexpr std::size_t headerSize = 128;

// The screen shows at most 640 x 480 of a picture. A header that claims a
// far larger one (up to 65536 a side) would have the decoder allocate
// gigabytes and spend seconds on every redraw of the desk: such a file is
// refused like any other that is not a picture for this screen.
constexpr int largestSide = SdlImages::largestSide;

bool showable(const PcxHeader& h) {
    return h.xMax - h.xMin + 1 <= largestSide && h.yMax - h.yMin + 1 <= largestSide;
}

std::int16_t word(const std::array<std::uint8_t, headerSize>& b, int at) {
    return static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
}

using DecodedPicture = PcxMachine::Decoded;

// The last picture decoded, kept while its file stays as it was.
const DecodedPicture* decodedPicture(const std::string& dosPath) {
    PcxMachine& kit = PcxMachine::installed();
    DecodedPicture& last = kit.last;
    const std::string host = Dos::hostPath(dosPath);
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(host, ec);
    if (host.empty() || ec) return nullptr;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(host, ec);
    if (ec) return nullptr;
    if (last.hostPath != host || last.size != size || last.time != time) {
        last = DecodedPicture{host, size, time, false, {}, ++kit.generations};
        last.decoded = SdlImages::decode(host, last.image);
    }
    return last.decoded ? &last : nullptr;
}

// Any other picture the host's image library reads (PNG, JPEG, ...) is
// shown the same way, its picture window running from (0, 0) to its size.
int pictureHeader(const std::string& path, PcxHeader& header) {
    const DecodedPicture* picture = decodedPicture(path);
    if (!picture) return PcxFormatError;
    const RgbImage& image = picture->image;
    if (image.width > largestSide || image.height > largestSide) return PcxFormatError;
    PcxHeader h;
    h.xMax = static_cast<std::int16_t>(image.width - 1);
    h.yMax = static_cast<std::int16_t>(image.height - 1);
    header = h;
    return PcxSuccess;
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
    PcxMachine::installed().displayType = displayType;
    return PcxSuccess;
}

int Pcx::displayType() {
    return PcxMachine::installed().displayType;
}

int Pcx::readHeader(const std::string& path, PcxHeader& header) {
    DosFile* file = Dos::open(path, "rb");
    if (!file) return PcxFileError;
    std::array<std::uint8_t, headerSize> b{};
    std::size_t got = Dos::read(b.data(), b.size(), file);
    Dos::closeAfterReading(file);
    if (got != b.size() || b[0] != 10) return pictureHeader(path, header);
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
    const DecodedPicture* picture = decodedPicture(path);
    if (!picture) return PcxFormatError;
    PcxPainter::paint(picture->image, x, y, picture->generation);
    return PcxSuccess;
}
