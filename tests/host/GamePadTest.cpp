// The left stick types arrows: one press for each push out of the centre,
// none while it is held or rests near the edge of its dead zone.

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
    return GamePad::handle(event);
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

} // namespace
