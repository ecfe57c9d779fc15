/*
 * Holds the desk's options as plain values, each number with a default that stands until it is
 * overwritten.
 */
#pragma once
// The running copy of the options of TB.GNF.

#include <cstdint>
#include <string>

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
    // Kept as text, unlike the numeric options, so a user of it must convert it first.
    std::string blankMinutes = "10";
};
