#pragma once
// The readable form of Tovandel's shipped pictures: 32 lines of 32 characters,
// one a pixel, each a hexadecimal colour number or '.' for light grey (8), the
// button face. Lines starting with '#' are remarks and do not count.

#include <istream>
#include <string>

#include "iconfile/IconPixels.h"

class PictureText {
  public:
    // Colour number of one picture character, or -1 if it is none.
    static int colourOf(char c);
    // Fills the pixels ([x][y]); 0 with a message naming the bad line.
    static int parse(std::istream& in, IconPixels& pixels, std::string& error);
};
