#pragma once
// Saves the screen as a PNG picture to look at. Only when the variable
// TOVANDEL_SCREENSHOTS names a directory: ordinary test runs write nothing.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics/Graphics.h"

namespace screenshot {

// Writes the screen as a binary PPM, colours as the palette shows them now.
inline bool writePpm(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const int w = Graphics::width(), h = Graphics::height();
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    const std::uint8_t* p = Graphics::pixels();
    for (int i = 0; i < w * h; ++i) {
        const std::uint32_t rgb = Graphics::rgbOf(p[i]);
        const unsigned char px[3] = {static_cast<unsigned char>(rgb >> 16),
                                     static_cast<unsigned char>(rgb >> 8),
                                     static_cast<unsigned char>(rgb)};
        std::fwrite(px, 1, 3, f);
    }
    return std::fclose(f) == 0;
}

// Saves <dir>/<name>.png when TOVANDEL_SCREENSHOTS is set.
inline void save(const std::string& name) {
    const char* dir = std::getenv("TOVANDEL_SCREENSHOTS");
    if (!dir || !*dir) return;
    const std::string base = std::string(dir) + "/" + name;
    if (!writePpm(base + ".ppm")) return;
    const std::string cmd =
        "convert '" + base + ".ppm' '" + base + ".png' && rm -f '" + base + ".ppm'";
    if (std::system(cmd.c_str()) != 0)
        std::fprintf(stderr, "screenshot %s: convert failed\n", name.c_str());
}

} // namespace screenshot
