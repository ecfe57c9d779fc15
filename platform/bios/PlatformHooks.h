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

    // Called by every keyboard and mouse poll: the host moves pending input
    // into the BIOS buffer and the mouse state, and presents the screen.
    static void setPump(Pump pump);
    static void pump();
    // Called when the program gives up its time slice (once per main-loop
    // pass): the host waits for the next input event or clock tick.
    static void setWait(Wait wait);
    static void wait();
    // Sound for the speaker.
    static void setTones(Tones tones);
    static void tones(const Tone* tones, int count);
};
