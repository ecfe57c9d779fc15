#include "platform/host/HostInput.h"

#include "platform/bios/Bios.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/HostWindow.h"
#include "platform/host/KeyTable.h"
#include "platform/mouse/MouseDevice.h"

#include <algorithm>
#include <deque>

namespace {
struct InputState {
    std::deque<std::uint16_t> keys;
    std::int16_t buttons = 0;
    std::int16_t x = 0, y = 0;
    long passes = 0;
    long lastDelivery = -1;
};

InputState& state() {
    static InputState s;
    return s;
}

std::int16_t screenX(int windowX) {
    return static_cast<std::int16_t>(std::clamp(HostWindow::screenX(windowX), 0, 639));
}

std::int16_t screenY(int windowY) {
    int maxY = Graphics::isOpen() ? Graphics::maxY() : 479;
    return static_cast<std::int16_t>(std::clamp(HostWindow::screenY(windowY), 0, maxY));
}

void queueMouse(int windowX, int windowY, bool motion) {
    InputState& s = state();
    s.x = screenX(windowX);
    s.y = screenY(windowY);
    MouseDevice::queueChange(s.x, s.y, s.buttons, motion);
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

void onKey(const SDL_KeyboardEvent& key) {
    if (HostWindow::takeKey(key.keysym.sym, key.keysym.mod)) return;
    std::uint16_t code = KeyTable::code(key.keysym.sym, key.keysym.mod);
    if (code != 0) state().keys.push_back(code);
}

void onButton(const SDL_MouseButtonEvent& button, bool down) {
    InputState& s = state();
    std::int16_t bit = buttonBit(button.button);
    if (bit == 0) return;
    s.buttons = static_cast<std::int16_t>(down ? s.buttons | bit : s.buttons & ~bit);
    queueMouse(button.x, button.y, false);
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
        Graphics::close();
        HostWindow::close();
        Dos::exit(0);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
        HostWindow::invalidate();
        break;
    default:
        break;
    }
}

void feed() {
    InputState& s = state();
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
        Graphics::close();
        HostWindow::close();
        Dos::exit(0);
    case SDL_WINDOWEVENT:
        onWindow(event.window);
        break;
    case SDL_KEYDOWN:
        onKey(event.key);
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
    default:
        break;
    }
}

void HostInput::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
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

bool HostInput::drained() {
    return !pending() && Bios::keysBuffered() == 0;
}

bool HostInput::pending() {
    return !state().keys.empty() || MouseDevice::changesWaiting() > 0;
}
