#pragma once
// The state several parts of the desk share for one run of the program. The
// program's top owns the one object of a run and hands it (or the part a
// piece needs) to the windows, dialogs and desk code it makes; no layer looks
// it up.

#include <array>
#include <cstdint>
#include <string>

#include "core/Desk.h"
#include "core/DeskSettings.h"
#include "core/DiskErrorNote.h"

struct DeskState {
    Desk desk;                     // made by the program's top from its command line
    DeskSettings settings;         // the options of TB.GNF as the desk runs them
    std::int16_t currentLevel = 0; // 0 (root page) to 4
    std::array<std::string, 5> levelPageFile;
    std::array<std::string, 5> levelTitle;
    std::string enteredText;
    std::int16_t passwordAccepted = 0;
    std::int16_t commandLineEntered = 0;
    std::int16_t deskChanged = 0;
    std::string lockedMode; // "NM" or empty
    std::int16_t pageCapacity = 0;
    DiskErrorNote diskError;
    std::int16_t desqviewPresent = 0;
    std::string displayOption = "D"; // "V", "E" or "D", handed on to the wrapper
    std::int32_t blankDelay = 0;     // idle ticks before the screen blanks
    std::int16_t paintColour = 8;    // the icon painter's colour, kept between its openings

    // The page file and the title of the level on top.
    const std::string& currentPageFile() const {
        return levelPageFile[static_cast<std::size_t>(currentLevel)];
    }
    const std::string& currentTitle() const {
        return levelTitle[static_cast<std::size_t>(currentLevel)];
    }
};
