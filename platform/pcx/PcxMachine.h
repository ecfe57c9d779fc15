#pragma once
// The state the PCX kit keeps: the display type chosen, the last picture it
// decoded (kept while its file stays as it was: the desk asks for the header
// and then the picture at every drawing of its top page) and the visible
// part of the last picture it drew, in screen colours, so that redrawing
// the desk behind it does not work it out again. The program's top makes
// the one kit of a run (a member of the desk's DeskApp, a test's own);
// while it lives it is the one the kit's calls (Pcx::..., PcxPainter::...)
// act on, and its end hands them back to the kit it replaced, if any.

#include "platform/graphics/ErrorDiffusion.h"
#include "platform/image/ImageCodec.h"
#include "platform/machine/InstalledMachine.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class PcxMachine : public InstalledMachine<PcxMachine> {
  public:
    // A picture decoded, with what its file was when it was read.
    struct Decoded {
        std::string hostPath;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool decoded = false;
        RgbImage image;
        std::uint64_t generation = 0; // a new one for every picture decoded
    };
    // The visible part of a picture drawn, in screen colours.
    struct Rendering {
        std::uint64_t generation = 0;
        int left = 0, top = 0, maxX = -1, maxY = -1;
        ErrorDiffusion::Colours colours{};
        int firstX = 0, firstY = 0, width = 0, height = 0;
        std::vector<std::uint8_t> indices;
    };

    int displayType = 7; // VGA 640 x 480 until chosen
    Decoded last;
    std::uint64_t generations = 0;
    Rendering rendering;
};
