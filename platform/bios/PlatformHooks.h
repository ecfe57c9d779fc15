#pragma once
// The seams through which the host (a window, or the scripted host of the
// tests) serves the machine layers. Without a host every hook is empty and
// the layers work on their own state alone, which is what the unit tests use.

#include <cstdint>

struct Tone;

class PlatformHooks {
  public:
    using Pump = void (*)();
    using Wait = void (*)();
    using Tones = void (*)(const Tone* tones, int count);
    using Leave = void (*)();

    // Called by every keyboard and mouse poll: the host moves pending input
    // into the BIOS buffer and the mouse state, and presents the screen.
    static void setPump(Pump pump);
    static void pump();
    // Called when the program gives up its time slice (once per main-loop
    // pass): the host waits for the next input event or clock tick.
    static void setWait(Wait wait);
    static void wait();
    // Before giving up its time slice the program may say when it next has
    // work of its own besides input: in so many ticks, or not at all
    // (noDeadline). The next wait then sleeps at most that long, so an idle
    // program wakes only for a reason. Unsaid, a wait lasts one tick.
    static constexpr std::int32_t noDeadline = -1;
    static constexpr std::int32_t nextTick = 1;
    static void setDeadline(std::int32_t ticks);
    // The deadline said for this wait, nextTick when none was; taking it
    // makes the following wait one tick again unless said anew.
    static std::int32_t takeDeadline();
    // Sound for the speaker.
    static void setTones(Tones tones);
    static void tones(const Tone* tones, int count);
    // Called by Dos::exit, the one way a program ends: the host leaves
    // graphics and closes its window.
    static void setLeave(Leave leave);
    static void leave();
};
