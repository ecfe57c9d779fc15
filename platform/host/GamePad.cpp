#include "platform/host/GamePad.h"

#include "platform/bios/KeyCodes.h"
#include "platform/host/GamePadState.h"
#include "platform/host/HostMachine.h"
#include "platform/host/PadRepeat.h"

#include <map>

namespace {

// A stick pushed past this is a key press; it must come back inside the
// smaller zone before it presses again, so a stick resting near the edge
// does not chatter.
constexpr int pushed = 16000, released = 8000;

// A stick axis as a source of repeats, told apart from the buttons.
constexpr int stickPart = 0x80;

// The pads of the machine the program's top made.
GamePadState& state() {
    return HostMachine::installed().pads();
}

void add(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    auto [place, added] = state().pads.emplace(id, pad);
    if (!added) SDL_GameControllerClose(pad); // the same pad again: one handle is enough
}

void remove(SDL_JoystickID id) {
    GamePadState& s = state();
    const auto found = s.pads.find(id);
    if (found == s.pads.end()) return;
    SDL_GameControllerClose(found->second);
    s.pads.erase(found);
    s.horizontal.erase(id);
    s.vertical.erase(id);
    s.repeat.releasePad(static_cast<std::uint32_t>(id));
}

// The buttons a held key of the keyboard would repeat: the directions and
// the page keys. A held A must not start a program again and again.
bool repeats(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return true;
    default:
        return false;
    }
}

std::uint16_t buttonDown(const SDL_ControllerButtonEvent& event, std::uint64_t nowMs) {
    const auto button = static_cast<SDL_GameControllerButton>(event.button);
    const std::uint16_t key = GamePad::keyOf(button);
    if (key != 0 && repeats(button))
        state().repeat.press(PadRepeat::source(event.which, event.button), key, nowMs);
    return key;
}

// The key of a stick axis that moved: a press when it is pushed out of the
// centre in a direction it was not held in. Held out, it repeats; back
// inside the small zone, it stops.
std::uint16_t stickKey(const SDL_ControllerAxisEvent& axis, std::uint64_t nowMs) {
    GamePadState& s = state();
    const bool isX = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!isX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return 0;
    int& held = (isX ? s.horizontal : s.vertical)[axis.which];
    const int value = axis.value;
    const int now = value >= pushed ? 1 : value <= -pushed ? -1 : 0;
    const std::uint32_t source = PadRepeat::source(axis.which, stickPart | axis.axis);
    if (now == 0) {
        if (value < released && value > -released) {
            held = 0;
            s.repeat.release(source);
        }
        return 0;
    }
    if (now == held) return 0;
    held = now;
    const std::uint16_t key =
        isX ? (now > 0 ? Key::Right : Key::Left) : (now > 0 ? Key::Down : Key::Up);
    s.repeat.press(source, key, nowMs);
    return key;
}

} // namespace

bool GamePad::start() {
    // The desk's window may be unfocused (a kiosk session with no window
    // manager gives no focus); the pad still drives it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

bool GamePad::isPadEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        return true;
    default:
        return false;
    }
}

std::uint16_t GamePad::keyOf(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    case SDL_CONTROLLER_BUTTON_A:
        return Key::Enter;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::Esc;
    case SDL_CONTROLLER_BUTTON_X:
        return Key::F3;
    case SDL_CONTROLLER_BUTTON_Y:
        return Key::AltH;
    case SDL_CONTROLLER_BUTTON_START:
        return Key::AltI;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return Key::PageUp;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return Key::PageDown;
    default:
        return 0;
    }
}

std::uint16_t GamePad::handle(const SDL_Event& event, std::uint64_t nowMs) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        add(event.cdevice.which);
        return 0;
    case SDL_CONTROLLERDEVICEREMOVED:
        remove(event.cdevice.which);
        return 0;
    case SDL_CONTROLLERBUTTONDOWN:
        return buttonDown(event.cbutton, nowMs);
    case SDL_CONTROLLERBUTTONUP:
        state().repeat.release(PadRepeat::source(event.cbutton.which, event.cbutton.button));
        return 0;
    case SDL_CONTROLLERAXISMOTION:
        return stickKey(event.caxis, nowMs);
    default:
        return 0;
    }
}

int GamePad::open() {
    return static_cast<int>(state().pads.size());
}

void GamePad::setRepeat(int delayMs, int intervalMs) {
    state().repeat.setTiming(delayMs, intervalMs);
}

std::uint16_t GamePad::repeat(std::uint64_t nowMs) {
    return state().repeat.due(nowMs);
}

int GamePad::msUntilRepeat(std::uint64_t nowMs) {
    return state().repeat.msUntilDue(nowMs);
}
