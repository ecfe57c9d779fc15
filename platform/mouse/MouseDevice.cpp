#include "platform/mouse/MouseDevice.h"

#include "platform/bios/PlatformHooks.h"
#include "platform/mouse/MouseMachine.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace {
using Change = MouseMachine::Change;

// A program that stops reading (it waits for a key on the text screen) must
// not make the queue grow without end: past this many changes the newest
// one takes the place of the last, so the final state is still right.
constexpr std::size_t maxWaiting = 256;

constexpr std::int16_t leftBit = 1;

// A press that belongs to the click before it: soon after, on the same spot.
bool partOfActedClick(const MouseMachine& m, const Change& press) {
    if (m.habits.doubleClickMs <= 0 || press.ms == 0 || m.acted.ms == 0) return false;
    if (press.ms < m.acted.ms || press.ms - m.acted.ms > std::uint64_t(m.habits.doubleClickMs))
        return false;
    if (press.windowX >= 0 && m.acted.windowX >= 0)
        return std::abs(press.windowX - m.acted.windowX) <= m.habits.windowDistance &&
               std::abs(press.windowY - m.acted.windowY) <= m.habits.windowDistance;
    return std::abs(press.reading.x - m.acted.x) <= m.habits.doubleClickDistance &&
           std::abs(press.reading.y - m.acted.y) <= m.habits.doubleClickDistance;
}

// The mouse the program's top made.
MouseMachine& mouse() {
    return MouseMachine::installed();
}

constexpr std::int16_t driverPresent = -1;
constexpr std::int16_t buttonsOfDriver = 2;
} // namespace

std::int16_t MouseDevice::reset(std::int16_t* buttonCount) {
    MouseMachine& m = mouse();
    m.shown = false;
    if (buttonCount) *buttonCount = m.driverInstalled ? buttonsOfDriver : 0;
    return m.driverInstalled ? driverPresent : 0;
}

void MouseDevice::showPointer() {
    if (mouse().driverInstalled) mouse().shown = true;
}

void MouseDevice::hidePointer() {
    mouse().shown = false;
}

bool MouseDevice::pointerShown() {
    return mouse().shown;
}

// The left button of a click taken as part of the one before stays up for
// the program, from its press to its release.
MouseReading MouseDevice::read() {
    PlatformHooks::pump();
    MouseMachine& m = mouse();
    if (!m.waiting.empty()) {
        const Change change = m.waiting.front();
        m.waiting.pop_front();
        const bool wasDown = m.leftDown;
        const bool down = (change.reading.buttons & leftBit) != 0;
        if (down && !wasDown) m.swallowing = partOfActedClick(m, change);
        m.leftDown = down;
        m.reading = change.reading;
        if (m.swallowing) m.reading.buttons &= ~leftBit;
        if (down != wasDown && !m.swallowing)
            m.last = Click{change.ms, change.reading.x, change.reading.y, change.windowX,
                           change.windowY};
        if (!down) m.swallowing = false;
    }
    MouseReading reading = m.reading;
    reading.wheel = static_cast<std::int16_t>(m.wheel);
    m.wheel = 0;
    return reading;
}

void MouseDevice::clickActed() {
    mouse().acted = mouse().last;
}

const PointerHabits& MouseDevice::habits() {
    return mouse().habits;
}

void MouseDevice::setHabits(const PointerHabits& habits) {
    mouse().habits = habits;
}

void MouseDevice::setActedClick(const Click& click) {
    mouse().acted = click;
    mouse().last = click;
}

MouseDevice::Click MouseDevice::lastClick() {
    return mouse().last;
}

void MouseDevice::queueWheel(int notches) {
    MouseMachine& m = mouse();
    if (m.driverInstalled) m.wheel = std::clamp(m.wheel + notches, -100, 100);
}

void MouseDevice::setInstalled(bool installed) {
    MouseMachine& m = mouse();
    m.driverInstalled = installed;
    if (!installed) {
        m.shown = false;
        m.reading.buttons = 0;
        m.waiting.clear();
        m.wheel = 0;
    }
}

void MouseDevice::queueChange(std::int16_t x, std::int16_t y, std::int16_t buttons, bool motion,
                              std::uint64_t ms, int windowX, int windowY) {
    MouseMachine& m = mouse();
    if (!m.driverInstalled) return; // no driver: nothing reaches the program
    const Change change{MouseReading{buttons, x, y, 0}, motion, ms, windowX, windowY};
    const bool full = m.waiting.size() >= maxWaiting;
    if (full || (motion && !m.waiting.empty() && m.waiting.back().motion))
        m.waiting.back() = change;
    else
        m.waiting.push_back(change);
}

void MouseDevice::setState(std::int16_t x, std::int16_t y, std::int16_t buttons) {
    MouseMachine& m = mouse();
    if (!m.driverInstalled) return;
    m.waiting.clear();
    m.reading = MouseReading{buttons, x, y};
    m.leftDown = (buttons & leftBit) != 0;
    m.swallowing = false;
}

int MouseDevice::changesWaiting() {
    return static_cast<int>(mouse().waiting.size());
}

MouseReading MouseDevice::position() {
    const MouseMachine& m = mouse();
    return m.waiting.empty() ? m.reading : m.waiting.back().reading;
}
