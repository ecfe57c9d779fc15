#pragma once
// Turns a picture of any size and format into a 32 x 32 icon in the desk's
// colours: scaled by area averaging (each icon pixel is the mean of the part
// of the picture it covers, so thin lines fade instead of vanishing), its
// transparent parts in the colour of the button's face, and reduced to the
// 16 colours by error diffusion.

#include <cstdint>
#include <string>

#include "iconfile/IconPixels.h"
#include "platform/image/ImageCodec.h"

class PictureIcon {
  public:
    static constexpr int side = 32;
    // Drawings without a size of their own are rendered this wide, then
    // averaged down like any picture.
    static constexpr int drawingWidth = 4 * side;

    // The picture scaled into 32 x 32, its longer side filling the square
    // and the rest transparent; colours blended onto the button face where
    // the picture is partly transparent. Alpha: 0 only where nothing of the
    // picture lies.
    static RgbImage scaled(const RgbImage& image);
    // The icon of a picture; false (pixels unchanged) for an empty picture.
    [[nodiscard]] static bool convert(const RgbImage& image, IconPixels& pixels);
    // Reads a picture file (host path) the host's image library decodes.
    [[nodiscard]] static bool read(const std::string& hostPath, IconPixels& pixels);

    // Whether a file name's extension is one of the picture types offered
    // beside the icon files (compared without regard to case).
    static bool isPictureName(const std::string& name);
};
