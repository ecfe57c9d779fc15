#pragma once
// The display a desk was last shown on, kept in TB.DSP of its configuration
// directory as one line, "EGA" or "VGA". The desk records it at every start
// where it differs, so that a tool filling the desk's pages while the desk
// is not running (an import) puts on a page no more buttons than that
// display shows: the fourth row of buttons lies below a 350-line screen.

#include "core/Desk.h"

class DeskDisplay {
  public:
    enum class Kind { Unknown, Ega, Vga };
    // The buttons one page shows on each display.
    static constexpr int egaButtons = 15;
    static constexpr int vgaButtons = 20;

    // Unknown when the desk has never recorded one (or the record is not ours).
    static Kind read(const Desk& desk);
    // Writes the record when it differs from the one there; false when it
    // could not be written (a read-only desk keeps the old record).
    [[nodiscard]] static bool record(const Desk& desk, Kind kind);
    // The display a page of that many buttons is shown on.
    static Kind ofPageCapacity(int buttons);
    // Buttons a page holds on that display: an unknown one is taken as VGA,
    // what the desk shows when it starts without a display letter.
    static int pageButtons(Kind kind);
};
