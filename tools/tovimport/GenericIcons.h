#pragma once
// The pictures of buttons whose program brings no icon: a window for an
// application, a prompt on a screen for a DOS program, a stack of cards for
// a page of imported buttons.

#include "iconfile/IconPixels.h"

class GenericIcons {
  public:
    static constexpr const char* application = "TI-APP.ICN";
    static constexpr const char* dosProgram = "TI-DOS.ICN";
    static constexpr const char* page = "TI-PAGE.ICN";

    static IconPixels applicationPicture();
    static IconPixels dosPicture();
    static IconPixels pagePicture();
};
