/*
 * Clips a picture to the screen, reduces the visible part to the sixteen screen colours and puts
 * the result pixel by pixel. The reduced part stays in the installed PcxMachine together with the
 * position, screen size and colours it was made for. A later paint with the same values skips the
 * reduction and only puts the pixels again.
 */
#include "platform/pcx/PcxPainter.h"

#include "platform/graphics/ErrorDiffusion.h"
#include "platform/graphics/Graphics.h"
#include "platform/image/ImageCodec.h"
#include "platform/pcx/PcxMachine.h"

#include <algorithm>
#include <vector>

namespace {

using Rendering = PcxMachine::Rendering;

ErrorDiffusion::Colours screenColours() {
    ErrorDiffusion::Colours colours{};
    for (int c = 0; c < 16; ++c)
        colours[c] = Graphics::rgbOf(c);
    return colours;
}

// Needs left, top, maxX, maxY and colours set in r beforehand. An image 100 wide at left -10 with
// maxX 639 gives firstX 10, lastX min(100, 650) = 100 and width 90. Wholly off the screen, a size
// is clamped to 0 and nothing is drawn.
void render(const RgbImage& image, Rendering& r) {
    r.firstX = std::max(0, -r.left);
    r.firstY = std::max(0, -r.top);
    const int lastX = std::min(image.width, r.maxX + 1 - r.left);
    const int lastY = std::min(image.height, r.maxY + 1 - r.top);
    r.width = std::max(0, lastX - r.firstX);
    r.height = std::max(0, lastY - r.firstY);
    std::vector<std::uint32_t> visible(static_cast<std::size_t>(r.width) * r.height);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            visible[static_cast<std::size_t>(y) * r.width + x] =
                image.pixels[static_cast<std::size_t>(r.firstY + y) * image.width + r.firstX + x];
    r.indices = ErrorDiffusion::reduce(r.width, r.height, visible, r.colours);
}

} // namespace

void PcxPainter::paint(const RgbImage& image, int left, int top, std::uint64_t generation) {
    Rendering& r = PcxMachine::installed().rendering;
    const ErrorDiffusion::Colours colours = screenColours();
    // Generation 0 never matches, so a caller that gives none has the picture reduced at each
    // call.
    const bool same = generation != 0 && r.generation == generation && r.left == left &&
                      r.top == top && r.maxX == Graphics::maxX() && r.maxY == Graphics::maxY() &&
                      r.colours == colours;
    if (!same) {
        r.generation = generation;
        r.left = left;
        r.top = top;
        r.maxX = Graphics::maxX();
        r.maxY = Graphics::maxY();
        r.colours = colours;
        render(image, r);
    }
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            Graphics::putPixel(left + r.firstX + x, top + r.firstY + y,
                               r.indices[static_cast<std::size_t>(y) * r.width + x]);
}
