#include "tools/tovimport/GenericIcons.h"

namespace {

enum : std::int16_t { Black = 0, DarkBlue = 4, DarkGrey = 7, Face = 8, LightGrey = 8, White = 15 };

void box(IconPixels& p, int x0, int y0, int x1, int y1, std::int16_t colour) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            p[x][y] = colour;
}

void frame(IconPixels& p, int x0, int y0, int x1, int y1, std::int16_t colour) {
    box(p, x0, y0, x1, y0, colour);
    box(p, x0, y1, x1, y1, colour);
    box(p, x0, y0, x0, y1, colour);
    box(p, x1, y0, x1, y1, colour);
}

// A sheet, window or screen: filled, with a border of one pixel.
void framedBox(IconPixels& p, int x0, int y0, int x1, int y1, std::int16_t fill,
               std::int16_t border) {
    box(p, x0, y0, x1, y1, fill);
    frame(p, x0, y0, x1, y1, border);
}

IconPixels blank() {
    IconPixels p{};
    box(p, 0, 0, 31, 31, Face);
    return p;
}

} // namespace

IconPixels GenericIcons::applicationPicture() {
    IconPixels p = blank();
    framedBox(p, 3, 5, 28, 26, White, Black);
    // The title bar and its close box, inside the border.
    box(p, 4, 6, 27, 9, DarkBlue);
    box(p, 25, 6, 27, 8, LightGrey);
    // Three lines of text of different lengths in the window.
    const int lineEnds[] = {20, 24, 16};
    for (int i = 0; i < 3; ++i)
        box(p, 6, 13 + 4 * i, lineEnds[i], 13 + 4 * i, DarkGrey);
    return p;
}

IconPixels GenericIcons::dosPicture() {
    IconPixels p = blank();
    framedBox(p, 2, 4, 29, 24, Black, DarkGrey);
    // "C>" and a cursor in light grey.
    box(p, 6, 9, 8, 9, LightGrey);
    box(p, 5, 10, 5, 13, LightGrey);
    box(p, 6, 14, 8, 14, LightGrey);
    for (int i = 0; i < 3; ++i) {
        p[11 + i][9 + i] = LightGrey;
        p[11 + i][14 - i] = LightGrey;
    }
    box(p, 16, 14, 19, 14, White);
    box(p, 10, 26, 21, 28, DarkGrey);
    return p;
}

IconPixels GenericIcons::pagePicture() {
    IconPixels p = blank();
    for (int i = 2; i >= 0; --i) {
        const int o = 4 * i;
        framedBox(p, 4 + o, 4 + o, 19 + o, 23 + o, White, Black);
    }
    box(p, 7, 9, 15, 9, DarkGrey);
    box(p, 7, 12, 13, 12, DarkGrey);
    return p;
}
