/*
 * Creates each shared object at its first access and hands out a reference, so a change made
 * through one caller reaches the others.
 */
#include "core/DeskState.h"

DeskState& deskState() {
    static DeskState state;
    return state;
}

DeskSettings& deskSettings() {
    static DeskSettings settings;
    return settings;
}

std::string& displayOption() {
    static std::string option = "D";
    return option;
}

std::int32_t& blankDelay() {
    static std::int32_t delay = 0;
    return delay;
}

std::int16_t& paintColour() {
    static std::int16_t colour = 8;
    return colour;
}
