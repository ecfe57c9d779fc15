#pragma once
// The two operations of a PCX kit that the desk uses to show a picture behind
// its top page, and the display-type selection.

#include <cstdint>
#include <string>

struct PcxHeader {
    std::uint8_t manufacturer = 0; // 10 for PCX
    std::uint8_t version = 0;
    std::uint8_t encoding = 0;
    std::uint8_t bitsPerPixel = 0;
    std::int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::int16_t hDpi = 0, vDpi = 0;
    std::uint8_t planes = 0;
    std::int16_t bytesPerLine = 0;
};

enum PcxResult { PcxSuccess = 0, PcxFileError = -1, PcxFormatError = -2, PcxDisplayError = -3 };

class Pcx {
  public:
    // Display type of the kit: 7 for VGA 640 x 480 x 16, 5 for EGA 640 x 350 x 16.
    static int setDisplay(int displayType);
    static int displayType();
    // Reads the 128-byte header. PcxSuccess (0) when the file is a PCX file,
    // or another picture the host reads (its window then runs from 0, 0).
    static int readHeader(const std::string& path, PcxHeader& header);
    // Shows the file with its top-left corner at (x, y) in the 16 screen
    // colours of the current palette, dithered by error diffusion. A picture
    // of more than 4096 pixels a side is refused (PcxFormatError).
    static int display(const std::string& path, int x, int y);
};
