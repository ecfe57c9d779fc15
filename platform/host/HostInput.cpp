/*
 * Sorts SDL events into BIOS key codes and mouse changes. A poll stores the clock, runs the
 * waiting events through handle, adds a pad repeat, settles an unanswered right Alt and finally
 * moves key codes into the BIOS buffer as far as there is room. A key press and its text are
 * separate events, so onKey leaves its findings in the shared HostInputState for onText to read.
 * Codes queued by calling handle directly wait there until the next poll feeds them.
 */
#include "platform/host/HostInput.h"

#include "platform/bios/Bios.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/DesktopHabits.h"
#include "platform/host/GamePad.h"
#include "platform/host/HostInputState.h"
#include "platform/host/HostMachine.h"
#include "platform/host/HostWindow.h"
#include "platform/host/KeyTable.h"
#include "platform/mouse/MouseDevice.h"

#include <algorithm>
#include <deque>

namespace {

// The input of the machine the program's top made.
HostInputState& state() {
    return HostMachine::installed().input();
}

std::int16_t screenX(int windowX) {
    return static_cast<std::int16_t>(std::clamp(HostWindow::screenX(windowX), 0, 639));
}

std::int16_t screenY(int windowY) {
    // With no graphics open there is no height to ask for, so rows are held to 0..479.
    int maxY = Graphics::isOpen() ? Graphics::maxY() : 479;
    return static_cast<std::int16_t>(std::clamp(HostWindow::screenY(windowY), 0, maxY));
}

// Takes the button state as it stands, so onButton must update the buttons before calling this.
void queueMouse(int windowX, int windowY, bool motion) {
    HostInputState& s = state();
    s.x = screenX(windowX);
    s.y = screenY(windowY);
    MouseDevice::queueChange(s.x, s.y, s.buttons, motion, DesktopHabits::now(), windowX, windowY);
}

std::int16_t buttonBit(std::uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 4;
    default:
        return 0;
    }
}

// The Alt code of a right-Alt key whose text never came.
void settleRightAlt() {
    HostInputState& s = state();
    if (s.rightAltWaits && s.rightAltCode != 0) s.keys.push_back(s.rightAltCode);
    s.rightAltWaits = false;
}

void onKey(const SDL_KeyboardEvent& key) {
    HostInputState& s = state();
    // An earlier right-Alt key still waiting goes out first, which keeps the codes in the order of
    // the presses.
    settleRightAlt();
    // Assume no text is wanted: a key the window takes or one sent by its code must not type a
    // character too.
    s.textFollows = false;
    const std::uint16_t mods = key.keysym.mod;
    if (HostWindow::takeKey(key.keysym.sym, mods)) return;
    const std::uint16_t code = KeyTable::code(key.keysym.sym, mods);
    if (!SDL_IsTextInputActive()) {
        if (code != 0) s.keys.push_back(code);
        return;
    }
    // Looks the key up as if right Alt were up: only a key that would type text by itself is worth
    // holding back for the layout's answer.
    const std::uint16_t withoutRightAlt = mods & ~KMOD_RALT;
    const bool rightAltOnly = (mods & KMOD_RALT) && !(mods & (KMOD_LALT | KMOD_CTRL));
    const bool rightAltMayType =
        rightAltOnly &&
        KeyTable::typesText(KeyTable::code(key.keysym.sym, withoutRightAlt), withoutRightAlt);
    if (rightAltMayType) {
        s.rightAltWaits = true;
        s.rightAltCode = code;
        s.rightAltKey = key.keysym.sym;
    }
    if (rightAltMayType || KeyTable::typesText(code, mods)) {
        s.textFollows = true;
        // The high byte is kept for the text's codes: 0x1E61 leaves 0x1E.
        s.textScan = static_cast<std::uint8_t>(code >> 8);
        return;
    }
    if (code != 0) s.keys.push_back(code);
}

void onText(const SDL_TextInputEvent& text) {
    HostInputState& s = state();
    if (!s.textFollows) return;
    if (s.rightAltWaits) {
        s.rightAltWaits = false;
        if (KeyTable::isKeysOwnText(s.rightAltKey, text.text)) {
            if (s.rightAltCode != 0) s.keys.push_back(s.rightAltCode);
            // The table's code has gone out, so further text is dropped until a key is released or
            // another press allows it.
            s.textFollows = false;
            return;
        }
        s.textScan = 0; // a character of AltGr has no key of its own
    }
    for (const std::uint16_t code : KeyTable::textCodes(text.text, s.textScan))
        s.keys.push_back(code);
}

void onButton(const SDL_MouseButtonEvent& button, bool down) {
    HostInputState& s = state();
    std::int16_t bit = buttonBit(button.button);
    if (bit == 0) return;
    // With left held (1), pressing right gives 3; releasing left then leaves 2.
    s.buttons = static_cast<std::int16_t>(down ? s.buttons | bit : s.buttons & ~bit);
    queueMouse(button.x, button.y, false);
    if (bit == 1) DesktopHabits::noteClick(s.x, s.y, button.x, button.y, DesktopHabits::now());
}

// Notches towards the user scroll down, whichever way the system turns them.
void onWheel(const SDL_MouseWheelEvent& wheel) {
    // SDL counts a turn away from the user as positive, so it is negated here: y = 1 becomes -1. A
    // flipped event already has the opposite sign.
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? wheel.y : -wheel.y;
    if (notches != 0) MouseDevice::queueWheel(notches);
}

void onWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // A program that guards its own end (passwords, a locked desk) is
        // asked; any other ends here, as a closed window always did.
        if (Bios::closeAnswered()) {
            Bios::requestClose();
            break;
        }
        Dos::exit(0);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
        HostWindow::invalidate();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        HostWindow::resized();
        break;
    default:
        break;
    }
}

// A pad's button or stick types the key the keyboard would.
void onPad(const SDL_Event& event) {
    if (!GamePad::isPadEvent(event)) return;
    // A code of 0 means the event types nothing.
    if (const std::uint16_t code = GamePad::handle(event, state().nowMs))
        state().keys.push_back(code);
}

void feed() {
    HostInputState& s = state();
    // Stops at a full BIOS buffer; what is left stays queued in order for the next poll.
    while (!s.keys.empty() && Bios::keysBuffered() < Bios::keyCapacity) {
        Bios::pushKey(s.keys.front());
        s.keys.pop_front();
        s.lastDelivery = s.passes;
    }
}
} // namespace

void HostInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Dos::exit(0);
    case SDL_WINDOWEVENT:
        onWindow(event.window);
        break;
    case SDL_KEYDOWN:
        onKey(event.key);
        break;
    case SDL_KEYUP:
        // With the key up, text may again come without a press, and scan 0 keeps it from
        // inheriting the last key's.
        state().textFollows = true;
        state().textScan = 0;
        break;
    case SDL_TEXTINPUT:
        onText(event.text);
        break;
    case SDL_MOUSEMOTION:
        queueMouse(event.motion.x, event.motion.y, true);
        break;
    case SDL_MOUSEBUTTONDOWN:
        onButton(event.button, true);
        break;
    case SDL_MOUSEBUTTONUP:
        onButton(event.button, false);
        break;
    case SDL_MOUSEWHEEL:
        onWheel(event.wheel);
        break;
    default:
        onPad(event);
        break;
    }
}

void HostInput::pollEvents(std::uint64_t nowMs) {
    // Stored before the events are read, because onPad passes this time on to the pad code.
    state().nowMs = nowMs;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    if (const std::uint16_t code = GamePad::repeat(nowMs)) state().keys.push_back(code);
    // A key's text comes in the same batch of events as the key itself.
    settleRightAlt();
    feed();
}

void HostInput::passEnded() {
    ++state().passes;
}

long HostInput::passes() {
    return state().passes;
}

long HostInput::lastDelivery() {
    return state().lastDelivery;
}

// Stricter than pending: keys already handed to the BIOS but not yet read by the program count
// here as well.
bool HostInput::drained() {
    return !pending() && Bios::keysBuffered() == 0;
}

bool HostInput::pending() {
    return !state().keys.empty() || MouseDevice::changesWaiting() > 0;
}
