#pragma once
// What differs between the two hosts, chosen once at start: the window host
// (a real window, real input, real time) and the scripted host of the tests
// (input from a script, a virtual clock, an invisible screen). Everything
// else the host does is the same for both.

#include <cstdint>
#include <string>

class HostDriver {
  public:
    virtual ~HostDriver() = default;
    // The video driver to force, or nullptr for SDL's own choice.
    virtual const char* videoDriver() const = 0;
    // Called once the video is up (or not): the clock, the script, sound.
    // clockGiven and clockSeconds come from TOVANDEL_CLOCK, clockValid
    // false when it was malformed.
    virtual void start(bool videoUp, bool clockGiven, bool clockValid,
                       std::int64_t clockSeconds) = 0;
    // Once the first frame is shown: what only input needs and the first
    // frame does not (the desktop's pointer and key settings) is taken on
    // here, so that it never holds the first frame back.
    virtual void afterFirstFrame() {}
    // Whether the game controllers wait for the first frame too (a script
    // may press a pad's buttons before it).
    virtual bool padsAfterFirstFrame() const { return false; }
    // Whether printable keys come as the user's layout types them (the
    // host's text input) rather than from the key table alone.
    virtual bool typesText() const = 0;
    // Whether the run can go on when no window could be opened.
    virtual bool needsWindow() const = 0;
    // Every pump, before host events are read.
    virtual void beforeInput() = 0;
    // Milliseconds on the clock that held keys repeat by: real time in a
    // window, the virtual clock in a script.
    virtual std::uint64_t nowMs() const = 0;
    // The program gave up its time slice: true when the host may now sleep
    // until input or the program's deadline.
    virtual bool passEnded() = 0;
};
