#pragma once
// Reading and writing icon files (.ICN, .TBI: 515 bytes, 32 columns of 16
// bytes, two pixels a byte) and importing 32 x 32 16-colour Windows icons.
// Shared by the desk, icnconv and the build's picture generator.

#include <array>
#include <cstdint>
#include <string>

#include "iconfile/IconPixels.h"

enum IconReadResult { Failed = 0, Loaded = 1, Reserved = 30 };

// The three header bytes of the 515-byte layout.
struct IconHeader {
    int lastColumn = 0;
    int lastRow = 0;
    int version = 0;
};

// A whole icon file as it lies on disk.
using IconBytes = std::array<std::uint8_t, 515>;

class IconFile {
  public:
    static constexpr long fileSize = 515;
    static constexpr int currentVersion = 3;
    static constexpr int reservedVersion = 0;

    // A name without an extension gets ".ICN"; any other name is used as typed.
    static std::string withDefaultExtension(const std::string& name);
    // On Loaded the pixels hold the picture; otherwise they are unchanged.
    // Besides icon files and 32 x 32 16-colour Windows icons, any picture
    // the host reads (by its extension, see PictureIcon) is converted.
    [[nodiscard]] static IconReadResult read(const std::string& name, IconPixels& pixels);
    // 1 when written, 0 when the file cannot be created or written completely.
    [[nodiscard]] static int write(const std::string& name, const IconPixels& pixels);

    // The 515-byte layout alone, from the path exactly as given. Failed unless
    // the file is 515 bytes long with a header of at most 31, 31; Reserved for
    // version 0; otherwise Loaded with the columns and rows the header covers
    // stored as they are. The header is filled whenever it could be read.
    [[nodiscard]] static IconReadResult readLayout(const std::string& path, IconPixels& pixels,
                                                   IconHeader& header);
    // The file image of a picture: 31, 31, the version, then the pixels.
    static IconBytes encode(const IconPixels& pixels, int version);

  private:
    // The 515-byte layout or a 32 x 32 16-colour Windows icon, by length.
    [[nodiscard]] static IconReadResult readIconFile(const std::string& path, IconPixels& pixels);
};
