#pragma once
// The desk's 16 colours: the palette values that graphics start-up installs
// (in the Windows 16-colour order) and what each colour number shows on a
// VGA screen, against which pictures are turned into icons.

#include <array>

#include "platform/graphics/ErrorDiffusion.h"

class IconPalette {
  public:
    static constexpr std::array<int, 16> values{0, 4,  2,  6,  1,  5,  3,  56,
                                                7, 60, 58, 62, 57, 61, 59, 63};
    // On VGA the DAC registers behind palette values 56 and 7 become a half
    // and a three-quarter grey, so the 3-D faces look as intended.
    static constexpr int darkGreyRegister = 56, darkGreyLevel = 31;
    static constexpr int lightGreyRegister = 7, lightGreyLevel = 46;
    // The colour of a button's face, which shows through an icon's
    // transparent pixels.
    static constexpr int faceColour = 8;

    // 0xRRGGBB of colour numbers 0 to 15 on a VGA desk.
    static const ErrorDiffusion::Colours& rgb();
};
