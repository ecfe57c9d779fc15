/*
 * Overwrites a whole picture with one colour.
 */
#include "iconfile/IconPixels.h"

void fillPixels(IconPixels& pixels, std::int16_t colour) {
    // Masking turns 18 into 2, -1 into 15.
    for (auto& column : pixels)
        column.fill(static_cast<std::int16_t>(colour & 15));
}
