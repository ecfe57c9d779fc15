#include "platform/host/WindowIcon.h"

namespace {
// The 16 colours in the desk's order, fixed here so the icon looks the same
// whatever colours the desk is set to.
constexpr unsigned colours[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                  0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                  0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// One hexadecimal colour number per pixel: a title bar with its caption and
// control box over a teal desk of four raised buttons.
constexpr const char* picture[WindowIcon::size] = {
    "00000000000000000000000000000000", "01111111111111111111111111111110",
    "01111111111111111111111111777110", "0111FFFFFFFFFFFFFFFF111111777110",
    "01111111111111111111111111777110", "01111111111111111111111111111110",
    "00000000000000000000000000000000", "03333333333333333333333333333330",
    "03333333333333333333333333333330", "0333FFFFFFFFF83333FFFFFFFFF83330",
    "0333F7777777783333F7777777783330", "0333F7CCCCCC783333F7EEEEEE783330",
    "0333F7CCCCCC783333F7EEEEEE783330", "0333F7CCCCCC783333F7EEEEEE783330",
    "0333F7CCCCCC783333F7EEEEEE783330", "0333F7777777783333F7777777783330",
    "0333F7777777783333F7777777783330", "03338888888888333388888888883330",
    "03333333333333333333333333333330", "03333333333333333333333333333330",
    "0333FFFFFFFFF83333FFFFFFFFF83330", "0333F7777777783333F7777777783330",
    "0333F7AAAAAA783333F7999999783330", "0333F7AAAAAA783333F7999999783330",
    "0333F7AAAAAA783333F7999999783330", "0333F7AAAAAA783333F7999999783330",
    "0333F7777777783333F7777777783330", "0333F7777777783333F7777777783330",
    "03338888888888333388888888883330", "03333333333333333333333333333330",
    "03333333333333333333333333333330", "00000000000000000000000000000000",
};

unsigned colourOf(char digit) {
    return colours[digit <= '9' ? digit - '0' : digit - 'A' + 10];
}
} // namespace

RgbImage WindowIcon::image() {
    RgbImage image;
    image.width = size;
    image.height = size;
    image.pixels.reserve(size * size);
    for (const char* row : picture)
        for (int x = 0; x < size; ++x)
            image.pixels.push_back(colourOf(row[x]));
    return image;
}

bool WindowIcon::savePng(const std::string& hostPath) {
    return SdlImages::savePng(hostPath, image());
}
