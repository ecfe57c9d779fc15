/*
 * Works out the colours once, through a scratch Palette, and returns the same table on later
 * calls.
 */
#include "iconfile/IconPalette.h"

#include "platform/graphics/Palette.h"

const ErrorDiffusion::Colours& IconPalette::rgb() {
    static const ErrorDiffusion::Colours colours = [] {
        Palette palette;
        for (int c = 0; c < 16; ++c)
            palette.setEntry(c, values[c]);
        // Colours 7 and 8 hold palette values 56 and 7, so these registers set their greys.
        palette.setDac(darkGreyRegister, darkGreyLevel, darkGreyLevel, darkGreyLevel);
        palette.setDac(lightGreyRegister, lightGreyLevel, lightGreyLevel, lightGreyLevel);
        ErrorDiffusion::Colours out{};
        for (int c = 0; c < 16; ++c)
            out[c] = palette.rgbOf(c, true);
        return out;
    }();
    return colours;
}
