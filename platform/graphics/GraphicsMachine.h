#pragma once
// The graphics card and the state the graphics library keeps for it: the
// adapter, the mode, the screen memory, the palette, the pen, the text
// settings and the colours of drawing and filling. The program's top makes
// the one card of a run (a local of its main, a member of the desk's
// DeskApp, a test's own); while it lives it is the one the graphics calls
// (Graphics::...) draw on, and its end hands them back to the card it
// replaced, if any.

#include "platform/graphics/Graphics.h"
#include "platform/graphics/LinePen.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/Raster.h"
#include "platform/graphics/TextWriter.h"
#include "platform/machine/InstalledMachine.h"

class GraphicsMachine : public InstalledMachine<GraphicsMachine> {
  public:
    Adapter adapter = Adapter::Vga;
    bool open = false;
    int driver = DetectDriver;
    int mode = 0;
    int error = GrOk;
    // Value-initialised: the screen memory starts as colour 0 wherever the
    // card lives (Raster leaves its pixels to the storage it is in).
    Raster raster{};
    Palette palette;
    LinePen pen;
    TextWriter text;
    int colour = 15;
    int fillPattern = SolidFill;
    int fillColour = 15;
};
