/*
 * Shows the icon picture at one screen pixel per cell. draw paints the whole panel from the
 * picture, column index first, while mouseButton colours only the screen and leaves the picture as
 * it is, so a point not also stored in the picture is gone after the next draw.
 */
#include "icons/IconPreview.h"

#include "core/DeskState.h"
#include "iconfile/IconPixels.h"
#include "platform/graphics/Graphics.h"

IconPreview::IconPreview(DeskState& state, const IconPixels& picture, int x, int y)
    : state_(state), picture_(picture) {
    setPosition(x, y);
    setSize(size, size);
    setFill(SolidFill, 56);
    setBorder(5, Raised);
}

IconPreview::~IconPreview() = default;

void IconPreview::draw() {
    Panel::draw();
    const IconPixels& pixels = picture_;
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 32; ++r)
            Graphics::putPixel(x_ + inset + c, y_ + inset + r, pixels[c][r]);
}

// Only the picture area is ever plotted: the border stays as drawn.
int IconPreview::mouseButton(int down, int px, int py) {
    const int left = x_ + inset, top = y_ + inset;
    // The far edges are exclusive: with left at 109, px counts from 109 to 140.
    if (down && px >= left && px < left + 32 && py >= top && py < top + 32)
        Graphics::putPixel(px, py, state_.paintColour);
    return 0;
}
