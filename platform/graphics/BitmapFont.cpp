/*
 * Draws a text by plotting the set pixels of each character's cell, with the TextFrame turning
 * positions along the text and down the cell into screen points.
 */
#include "platform/graphics/BitmapFont.h"

#include "platform/graphics/FontTables.h"
#include "platform/graphics/Raster.h"
#include "platform/graphics/TextFrame.h"

void BitmapFont::draw(Raster& raster, const TextFrame& frame, const std::string& text,
                      int colour) const {
    raster.beginShape();
    // The cast keeps codes from 0x80 up positive, since they index the font table.
    for (std::size_t i = 0; i < text.size(); ++i)
        drawCell(raster, frame, int(i) * 8 * scale_, static_cast<unsigned char>(text[i]), colour);
    raster.endShape();
}

void BitmapFont::drawCell(Raster& raster, const TextFrame& frame, int u0, unsigned char c,
                          int colour) const {
    const std::uint8_t* rows = bitmapFont8x8 + std::size_t(c) * 8;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            if (!(rows[row] & (0x80 >> column))) continue;
            for (int dv = 0; dv < scale_; ++dv)
                for (int du = 0; du < scale_; ++du) {
                    // At size 2, column 3 of a cell covers u0 + 6 and u0 + 7.
                    const int u = u0 + column * scale_ + du, v = row * scale_ + dv;
                    raster.plot(frame.screenX(u, v), frame.screenY(u, v), colour);
                }
        }
}
