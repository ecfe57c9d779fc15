#include "platform/host/VirtualPad.h"

#include "platform/host/GamePadState.h"
#include "platform/host/HostMachine.h"

#include <SDL.h>

namespace {
// The script's pad of the machine the program's top made.
SDL_Joystick*& joystick() {
    return HostMachine::installed().pads().virtualStick;
}
} // namespace

bool VirtualPad::attach() {
    if (joystick()) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every button and axis present: SDL's mapping of the pad then gives
    // button n the controller button n.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Tovandel script pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return false;
    // Opened here so that its state can be set; the desk opens it as a
    // game controller when SDL tells it the pad was added.
    joystick() = SDL_JoystickOpen(index);
    return joystick() != nullptr;
}

bool VirtualPad::set(const std::string& name, bool down) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID || !joystick()) return false;
    return SDL_JoystickSetVirtualButton(joystick(), button, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool VirtualPad::setStick(int x, int y) {
    if (!joystick()) return false;
    return SDL_JoystickSetVirtualAxis(joystick(), SDL_CONTROLLER_AXIS_LEFTX,
                                      static_cast<Sint16>(x)) == 0 &&
           SDL_JoystickSetVirtualAxis(joystick(), SDL_CONTROLLER_AXIS_LEFTY,
                                      static_cast<Sint16>(y)) == 0;
}
