// The left stick types arrows: one press for each push out of the centre,
// none while it is held or rests near the edge of its dead zone. Held, a
// direction repeats as a held key does.

#include "platform/host/GamePad.h"

#include "platform/bios/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

std::uint16_t stick(Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = 7;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return GamePad::handle(event, 0);
}

std::uint16_t button(Uint8 which, bool down, std::uint64_t ms) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = 7;
    event.cbutton.button = which;
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return GamePad::handle(event, ms);
}

std::uint16_t stickAt(Uint8 axis, Sint16 value, std::uint64_t ms) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = 7;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return GamePad::handle(event, ms);
}

TEST(GamePadStick, EachPushOutOfTheCentreIsOneArrow) {
    const struct {
        Uint8 axis;
        Sint16 value;
        std::uint16_t key;
    } steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, Key::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 0},   // still held
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, 0},   // not yet back
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, 0},   // so no second press
        {SDL_CONTROLLER_AXIS_LEFTX, 0, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, 20000, Key::Right},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, Key::Left}, // straight across
        {SDL_CONTROLLER_AXIS_LEFTY, -17000, Key::Up},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, 0},
        {SDL_CONTROLLER_AXIS_LEFTY, 30000, Key::Down},
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000, 0}, // the right stick types nothing
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000, 0},
    };
    for (const auto& step : steps)
        EXPECT_EQ(stick(step.axis, step.value), step.key) << int(step.axis) << " " << step.value;
}

// At 500 ms delay and 30 ms rate: the press, nothing before the delay, then
// one every interval (one at most for each poll), until it is let go.
TEST(GamePadRepeat, AHeldDirectionRepeatsAtTheKeyRateAndStopsOnRelease) {
    GamePad::setRepeat(500, 30);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true, 1000), Key::Down);
    EXPECT_EQ(GamePad::msUntilRepeat(1000), 500);
    EXPECT_EQ(GamePad::repeat(1499), 0);
    EXPECT_EQ(GamePad::repeat(1500), Key::Down);
    EXPECT_EQ(GamePad::repeat(1510), 0);
    EXPECT_EQ(GamePad::repeat(1530), Key::Down);
    // A host busy for a while gets one key, not a burst.
    EXPECT_EQ(GamePad::repeat(2000), Key::Down);
    EXPECT_EQ(GamePad::repeat(2001), 0);
    EXPECT_EQ(GamePad::msUntilRepeat(2001), 29);
    // The last direction pressed repeats; letting go of the other keeps it.
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true, 2010), Key::Right);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false, 2020), 0);
    EXPECT_EQ(GamePad::repeat(2510), Key::Right);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false, 2520), 0);
    EXPECT_EQ(GamePad::repeat(5000), 0);
    EXPECT_EQ(GamePad::msUntilRepeat(5000), -1);
    // A held A (Enter) does not start a program again and again.
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_A, true, 6000), Key::Enter);
    EXPECT_EQ(GamePad::repeat(9000), 0);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_A, false, 9000), 0);
    // The shoulders repeat as PgUp and PgDn do.
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true, 10000), Key::PageDown);
    EXPECT_EQ(GamePad::repeat(10500), Key::PageDown);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false, 10600), 0);
    EXPECT_EQ(GamePad::repeat(11000), 0);
}

TEST(GamePadRepeat, AStickHeldOutRepeatsAndOneNearTheCentreTypesNothing) {
    GamePad::setRepeat(500, 30);
    // Resting in the dead zone for ever: no key, no repeat.
    EXPECT_EQ(stickAt(SDL_CONTROLLER_AXIS_LEFTX, 7000, 0), 0);
    EXPECT_EQ(stickAt(SDL_CONTROLLER_AXIS_LEFTY, -9000, 0), 0);
    EXPECT_EQ(GamePad::repeat(60000), 0);
    EXPECT_EQ(GamePad::msUntilRepeat(60000), -1);
    // Held out, it repeats, also while it eases back short of the centre.
    EXPECT_EQ(stickAt(SDL_CONTROLLER_AXIS_LEFTX, 30000, 61000), Key::Right);
    EXPECT_EQ(GamePad::repeat(61500), Key::Right);
    EXPECT_EQ(stickAt(SDL_CONTROLLER_AXIS_LEFTX, 12000, 61510), 0);
    EXPECT_EQ(GamePad::repeat(61530), Key::Right);
    // Back in the centre: it stops.
    EXPECT_EQ(stickAt(SDL_CONTROLLER_AXIS_LEFTX, 2000, 61540), 0);
    EXPECT_EQ(GamePad::repeat(63000), 0);
}

// Without the desktop's key repeat, nothing repeats.
TEST(GamePadRepeat, RepeatOffTypesOnce) {
    GamePad::setRepeat(0, 0);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_DPAD_UP, true, 0), Key::Up);
    EXPECT_EQ(GamePad::repeat(5000), 0);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_DPAD_UP, false, 5000), 0);
    GamePad::setRepeat(500, 30);
}

} // namespace
