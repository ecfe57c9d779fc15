#pragma once
// The size a picture file claims, read from its header before anything is
// decoded: a file of a few hundred bytes may claim 60,000 x 60,000 pixels,
// and its decoder would ask for gigabytes (or crash) before any check of the
// decoded picture could refuse it. Knows the headers of every raster format
// the host's image library reads (PNG, BMP, PCX, GIF, JPEG, WebP, QOI, PNM,
// XPM, TGA, TIFF, ICO and CUR, IFF ILBM, XCF) and the size attributes of an
// SVG drawing.

#include <string>

class PictureSize {
  public:
    enum class Kind { Unknown, Raster, Drawing };
    struct Measure {
        Kind kind = Kind::Unknown;
        // The largest picture the file may give, in pixels; for a drawing
        // its own size (any unit turned into pixels), 0 when it names none.
        double width = 0;
        double height = 0;
    };

    // `extension`: the file name's, with or without its point (TGA has no
    // mark of its own). Unknown for a format it does not know or a header
    // cut short.
    static Measure measure(const std::string& bytes, const std::string& extension);
    // Whether the picture may be decoded: every side at most `largestSide`
    // pixels; a drawing drawn `drawnWidth` pixels wide (0: at its own size)
    // must have a size to scale and stay within it too.
    static bool fits(const Measure& measure, int largestSide, int drawnWidth);

  private:
    static Measure raster(const std::string& bytes, const std::string& extension);
    static Measure drawing(const std::string& bytes);
};
