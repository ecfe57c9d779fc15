#pragma once
// The icon pictures read for the images drawn during a start (see
// StartLookupCache): the buttons of a page share a few icons, and each is
// read once for every image of its name; a name that could not be read is
// remembered too. The program's top makes the one set of a run (a member of
// the desk's DeskApp, a test's own); while it lives IconImage's reads use
// it, and its end hands them back to the set it replaced, if any.

#include "platform/dos/StartLookupCache.h"
#include "platform/machine/InstalledMachine.h"

#include <array>
#include <cstdint>

class IconPictures : public InstalledMachine<IconPictures> {
  public:
    static constexpr int pixelBytes = 512;
    // One name's picture block, or that it could not be read.
    struct Kept {
        bool read = false;
        std::array<std::uint8_t, pixelBytes> block{};
    };

    StartLookupCache<Kept> kept;
};
