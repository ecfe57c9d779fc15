#pragma once
// The state the BIOS keeps for the whole machine: the keyboard buffer, the
// midnight flag byte, the window's close request, the clock and the hooks
// through which the host serves the machine layers. The program's top makes
// the one machine of a run (a local of its main, a member of the desk's
// DeskApp, a test's own); while it lives it is the one the BIOS services
// (Bios::..., Clock::..., PlatformHooks::...) act on, and its end hands
// them back to the machine it replaced, if any.

#include "platform/bios/Bios.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/machine/InstalledMachine.h"

#include <array>
#include <cstdint>

class BiosMachine : public InstalledMachine<BiosMachine> {
  public:
    // The keyboard buffer as the BIOS keeps it: a ring of 16 words of which
    // one always stays free, so that a full buffer and an empty one look
    // different.
    struct KeyBuffer {
        std::array<std::uint16_t, Bios::keyCapacity + 1> codes{};
        int head = 0; // next key to read
        int tail = 0; // next free slot
    };
    struct CloseRequest {
        bool answered = false;
        bool waiting = false;
    };
    struct ClockState {
        bool isVirtual = false;
        std::uint32_t startTicks = 0;
        std::int64_t startSeconds = 0;
        std::uint64_t advanced = 0; // virtual ticks since useVirtual
        // The midnight flag: the day (real) or wrap count (virtual) seen last.
        std::int64_t lastDay = 0;
        bool dayKnown = false;
    };
    // Empty until a host fills them in: the layers then work on their own
    // state alone, which is what the unit tests use.
    struct HookTable {
        PlatformHooks::Pump pump = nullptr;
        PlatformHooks::Wait wait = nullptr;
        PlatformHooks::Tones tones = nullptr;
        PlatformHooks::Leave leave = nullptr;
        std::int32_t deadline = PlatformHooks::nextTick;
    };

    KeyBuffer keys;
    // The midnight flag byte of the BIOS data area. The timer sets it when
    // the tick count wraps; the time-of-day service reports it and clears it.
    std::uint8_t midnightByte = 0;
    CloseRequest closeRequest;
    ClockState clock;
    HookTable hooks;
};
