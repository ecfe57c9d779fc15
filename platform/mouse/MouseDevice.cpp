#include "platform/mouse/MouseDevice.h"

#include "platform/bios/PlatformHooks.h"

#include <deque>

namespace {
struct Change {
    MouseReading reading;
    bool motion;
};

// A program that stops reading (it waits for a key on the text screen) must
// not make the queue grow without end: past this many changes the newest
// one takes the place of the last, so the final state is still right.
constexpr std::size_t maxWaiting = 256;

struct MouseState {
    bool installed = false;
    bool shown = false;
    MouseReading reading{};
    std::deque<Change> waiting;
};

MouseState& mouse() {
    static MouseState s;
    return s;
}

constexpr std::int16_t driverPresent = -1;
constexpr std::int16_t buttonsOfDriver = 2;
} // namespace

std::int16_t MouseDevice::reset(std::int16_t* buttonCount) {
    MouseState& m = mouse();
    m.shown = false;
    if (buttonCount) *buttonCount = m.installed ? buttonsOfDriver : 0;
    return m.installed ? driverPresent : 0;
}

void MouseDevice::showPointer() {
    if (mouse().installed) mouse().shown = true;
}

void MouseDevice::hidePointer() {
    mouse().shown = false;
}

bool MouseDevice::pointerShown() {
    return mouse().shown;
}

MouseReading MouseDevice::read() {
    PlatformHooks::pump();
    MouseState& m = mouse();
    if (!m.waiting.empty()) {
        m.reading = m.waiting.front().reading;
        m.waiting.pop_front();
    }
    return m.reading;
}

void MouseDevice::setInstalled(bool installed) {
    MouseState& m = mouse();
    m.installed = installed;
    if (!installed) {
        m.shown = false;
        m.reading.buttons = 0;
        m.waiting.clear();
    }
}

void MouseDevice::queueChange(std::int16_t x, std::int16_t y, std::int16_t buttons, bool motion) {
    MouseState& m = mouse();
    if (!m.installed) return; // no driver: nothing reaches the program
    const Change change{MouseReading{buttons, x, y}, motion};
    const bool full = m.waiting.size() >= maxWaiting;
    if (full || (motion && !m.waiting.empty() && m.waiting.back().motion))
        m.waiting.back() = change;
    else
        m.waiting.push_back(change);
}

void MouseDevice::setState(std::int16_t x, std::int16_t y, std::int16_t buttons) {
    MouseState& m = mouse();
    if (!m.installed) return;
    m.waiting.clear();
    m.reading = MouseReading{buttons, x, y};
}

int MouseDevice::changesWaiting() {
    return static_cast<int>(mouse().waiting.size());
}

MouseReading MouseDevice::position() {
    const MouseState& m = mouse();
    return m.waiting.empty() ? m.reading : m.waiting.back().reading;
}
