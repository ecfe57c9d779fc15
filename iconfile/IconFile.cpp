#include "iconfile/IconFile.h"

#include "iconfile/IconColourTable.h"
#include "iconfile/PictureIcon.h"
#include "platform/dos/Dos.h"

namespace {

constexpr int lastIndex = 31;
constexpr std::uint8_t greyColour = 8; // what a transparent Windows-icon pixel becomes

// Closes the file on every way out of a reader.
class OpenFile {
  public:
    OpenFile(const std::string& path, const char* mode) : file_(Dos::open(path, mode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (file_) Dos::closeAfterReading(file_); // opened "rb": nothing to lose
    }
    DosFile* get() const { return file_; }

  private:
    DosFile* file_;
};

bool skip(DosFile* file, int count) {
    for (int i = 0; i < count; ++i)
        if (Dos::getChar(file) < 0) return false;
    return true;
}

// The pixels are staged in a copy so that a file that ends early leaves the
// caller's picture as it was.
IconReadResult readIconLayout(DosFile* file, IconPixels& pixels, IconHeader& header) {
    const int column = Dos::getChar(file);
    const int row = Dos::getChar(file);
    const int version = Dos::getChar(file);
    if (column < 0 || row < 0 || version < 0) return Failed;
    header = IconHeader{column, row, version};
    if (version == IconFile::reservedVersion) return Reserved;
    // The picture holds 32 x 32 pixels only: a header claiming more is not ours.
    if (column > lastIndex || row > lastIndex) return Failed;
    IconPixels staged = pixels;
    for (int x = 0; x <= column; ++x) {
        for (int k = 0; k <= row / 2; ++k) {
            const int byte = Dos::getChar(file);
            if (byte < 0) return Failed;
            staged[x][2 * k] = static_cast<std::int16_t>(byte >> 4);
            if (2 * k + 1 <= row) staged[x][2 * k + 1] = static_cast<std::int16_t>(byte & 15);
        }
    }
    pixels = staged;
    return Loaded;
}

// The 16 entries (blue, green, red, unused) of the icon's colour table, at
// offset 62, after the directory and the 40-byte bitmap header.
bool readColourTable(DosFile* file, IconColourTable::Mapping& mapping) {
    if (!skip(file, 53)) return false;
    IconColourTable::Table table{};
    for (std::uint32_t& entry : table) {
        int bgr[4];
        for (int& b : bgr)
            if ((b = Dos::getChar(file)) < 0) return false;
        entry = static_cast<std::uint32_t>(bgr[2]) << 16 | static_cast<std::uint32_t>(bgr[1]) << 8 |
                static_cast<std::uint32_t>(bgr[0]);
    }
    mapping = IconColourTable::map(table);
    return true;
}

// Colour plane and mask of a single-image 32 x 32 16-colour icon, both stored
// bottom row first. The stored numbers go through the icon's own colour
// table: icon makers write the 16 colours in orders of their own.
IconReadResult readWindowsIcon(DosFile* file, IconPixels& pixels) {
    if (!skip(file, 6)) return Failed;
    const int width = Dos::getChar(file);
    const int height = Dos::getChar(file);
    const int colours = Dos::getChar(file);
    IconColourTable::Mapping mapping{};
    if (width != 32 || height != 32 || colours != 16 || !readColourTable(file, mapping))
        return Failed;
    IconPixels staged{};
    for (int y = lastIndex; y >= 0; --y) {
        for (int pair = 0; pair < 16; ++pair) {
            const int byte = Dos::getChar(file);
            if (byte < 0) return Failed;
            staged[2 * pair][y] = mapping[byte >> 4];
            staged[2 * pair + 1][y] = mapping[byte & 15];
        }
    }
    for (int y = lastIndex; y >= 0; --y) {
        for (int group = 0; group < 4; ++group) {
            const int byte = Dos::getChar(file);
            if (byte < 0) return Failed;
            for (int bit = 0; bit < 8; ++bit)
                if (byte & (0x80 >> bit)) staged[8 * group + bit][y] = greyColour;
        }
    }
    pixels = staged;
    return Loaded;
}

} // namespace

std::string IconFile::withDefaultExtension(const std::string& name) {
    const std::size_t separator = name.find_last_of("\\/:");
    const std::size_t start = separator == std::string::npos ? 0 : separator + 1;
    if (name.find('.', start) != std::string::npos) return name;
    return name + ".ICN";
}

IconReadResult IconFile::readLayout(const std::string& path, IconPixels& pixels,
                                    IconHeader& header) {
    OpenFile file(path, "rb");
    if (!file.get() || Dos::length(file.get()) != fileSize) return Failed;
    return readIconLayout(file.get(), pixels, header);
}

namespace {

bool hasExtension(const std::string& name, const char* extension) {
    const std::size_t n = std::char_traits<char>::length(extension);
    if (name.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = name[name.size() - n + i];
        if ((c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) != extension[i]) return false;
    }
    return true;
}

// Pictures of other formats (and Windows icons of other sizes and depths)
// are converted through the host's image library.
IconReadResult readPicture(const std::string& path, IconPixels& pixels) {
    IconPixels staged = pixels;
    if (!Dos::exists(path) || !PictureIcon::read(Dos::hostPath(path), staged)) return Failed;
    pixels = staged;
    return Loaded;
}

} // namespace

IconReadResult IconFile::read(const std::string& name, IconPixels& pixels) {
    const std::string path = withDefaultExtension(name);
    if (PictureIcon::isPictureName(path)) return readPicture(path, pixels);
    const IconReadResult result = readIconFile(path, pixels);
    if (result == Failed && hasExtension(path, ".ICO")) return readPicture(path, pixels);
    return result;
}

IconReadResult IconFile::readIconFile(const std::string& path, IconPixels& pixels) {
    OpenFile file(path, "rb");
    if (!file.get()) return Failed;
    const long length = Dos::length(file.get());
    // Between our layout and a complete Windows icon lies nothing we can read
    // whole: such a file is refused rather than half loaded.
    constexpr long windowsIconSize = 766;
    if (length == fileSize) {
        IconHeader header;
        return readIconLayout(file.get(), pixels, header);
    }
    if (length >= windowsIconSize) return readWindowsIcon(file.get(), pixels);
    return Failed;
}

IconBytes IconFile::encode(const IconPixels& pixels, int version) {
    IconBytes bytes{};
    bytes[0] = lastIndex;
    bytes[1] = lastIndex;
    bytes[2] = static_cast<std::uint8_t>(version);
    // Colours are masked so that a stray value cannot spill into its neighbour's nibble.
    for (int x = 0; x <= lastIndex; ++x)
        for (int k = 0; k < 16; ++k)
            bytes[3 + 16 * x + k] = static_cast<std::uint8_t>(((pixels[x][2 * k] & 15) << 4) |
                                                              (pixels[x][2 * k + 1] & 15));
    return bytes;
}

// The picture goes to a scratch file beside the icon and takes the icon's
// place only once it is complete on the disk: a full disk or a failing drive
// leaves the old icon as it was instead of cut short. An icon that exists
// keeps its host name; a new one needs a valid DOS name.
int IconFile::write(const std::string& name, const IconPixels& pixels) {
    const std::string path = withDefaultExtension(name);
    DosFile* file = Dos::openReplace(path, "wb");
    if (!file) return 0;
    const IconBytes bytes = encode(pixels, currentVersion);
    // A full disk must not pass for a saved icon.
    const bool written = Dos::write(bytes.data(), bytes.size(), file) == bytes.size();
    return Dos::commitReplace(file, written) ? 1 : 0;
}
