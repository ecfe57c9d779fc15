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

Dialog*& topWindow() {
    static Dialog* window = nullptr;
    return window;
}

std::vector<Dialog*>& pendingDeletion() {
    static std::vector<Dialog*> closed;
    return closed;
}

std::int16_t& paintColour() {
    static std::int16_t colour = 8;
    return colour;
}

void deferDeletion(Dialog* dialog) {
    auto& closed = pendingDeletion();
    for (Dialog* d : closed)
        if (d == dialog) return;
    closed.push_back(dialog);
}
