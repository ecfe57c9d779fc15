#pragma once
// The state several parts of the desk share for one run of the program.
//
// Every object is reached through an accessor holding a function-local
// static: the desk runs inside a static constructor, before namespace-scope
// objects of other files are guaranteed to exist.

#include <array>
#include <cstdint>
#include <string>

#include "core/Desk.h"

class DeskButton;

struct DeskState {
    Desk desk;                     // made by the program's top from its command line
    std::int16_t currentLevel = 0; // 0 (root page) to 4
    std::array<std::string, 5> levelPageFile;
    std::array<std::string, 5> levelTitle;
    std::string enteredText;
    std::int16_t passwordAccepted = 0;
    std::int16_t commandLineEntered = 0;
    DeskButton* pendingButton = nullptr;
    std::int16_t deskChanged = 0;
    std::string lockedMode; // "NM" or empty
    std::int16_t pageCapacity = 0;
    std::int16_t criticalError = 0;
    std::string criticalErrorMessage;
    std::int16_t desqviewPresent = 0;
};

// The running copy of the options of TB.GNF.
struct DeskSettings {
    std::int16_t stopButton = 1;
    std::int16_t helperButton = 1;
    std::int16_t diskAccess = 1;
    std::int16_t usageLog = 1;
    std::int16_t cursorMark = 1;
    std::int16_t arrangeIconsOption = 1;
    std::int16_t backgroundColor = 6;
    std::int16_t textColor = 0;
    std::int16_t barColor = 4;
    std::int16_t titleColor = 63;
    std::int16_t textBoxColor = 63;
    std::int16_t cursorColor = 7;
    std::int16_t blankerOn = 0;
    std::int16_t blankerMouse = 1;
    std::string deskPassword; // stored form
    std::string pcxFile;
    std::string blankMinutes = "10";
};

DeskState& deskState();
// The page file of the level on top.
inline const std::string& currentPageFile() {
    const DeskState& state = deskState();
    return state.levelPageFile[state.currentLevel];
}
DeskSettings& deskSettings();
std::string& displayOption(); // "V", "E" or "D"
std::int32_t& blankDelay();   // idle ticks before the screen blanks
std::int16_t& paintColour();  // 8 at start
