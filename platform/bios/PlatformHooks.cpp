#include "platform/bios/PlatformHooks.h"

namespace {
// Constant-initialised, so the hooks are usable during static initialisation.
struct HookTable {
    PlatformHooks::Pump pump = nullptr;
    PlatformHooks::Wait wait = nullptr;
    PlatformHooks::Tones tones = nullptr;
};
constinit HookTable hooks{};
} // namespace

void PlatformHooks::setPump(Pump pump) { hooks.pump = pump; }
void PlatformHooks::pump() {
    if (hooks.pump) hooks.pump();
}
void PlatformHooks::setWait(Wait wait) { hooks.wait = wait; }
void PlatformHooks::wait() {
    if (hooks.wait) hooks.wait();
}
void PlatformHooks::setTones(Tones tones) { hooks.tones = tones; }
void PlatformHooks::tones(const Tone* list, int count) {
    if (hooks.tones) hooks.tones(list, count);
}
