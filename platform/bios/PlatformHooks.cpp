/*
 * Forwards the machine layers' calls to the functions a host has set in the installed machine's
 * table. A call whose hook is not set does nothing and returns at once.
 */
#include "platform/bios/PlatformHooks.h"

#include "platform/bios/BiosMachine.h"

namespace {
BiosMachine::HookTable& hooks() {
    return BiosMachine::installed().hooks;
}
} // namespace

void PlatformHooks::setPump(Pump pump) {
    hooks().pump = pump;
}
void PlatformHooks::pump() {
    if (hooks().pump) hooks().pump();
}
void PlatformHooks::setWait(Wait wait) {
    hooks().wait = wait;
}
void PlatformHooks::wait() {
    if (hooks().wait) hooks().wait();
}
void PlatformHooks::setDeadline(std::int32_t ticks) {
    hooks().deadline = ticks;
}
std::int32_t PlatformHooks::takeDeadline() {
    // A deadline holds for one taking only: it falls back to nextTick here, so it must be set
    // again before each wait that needs another.
    const std::int32_t ticks = hooks().deadline;
    hooks().deadline = nextTick;
    return ticks;
}
void PlatformHooks::setTones(Tones tones) {
    hooks().tones = tones;
}
void PlatformHooks::tones(const Tone* list, int count) {
    if (hooks().tones) hooks().tones(list, count);
}
void PlatformHooks::setLeave(Leave leave) {
    hooks().leave = leave;
}
void PlatformHooks::leave() {
    if (hooks().leave) hooks().leave();
}
