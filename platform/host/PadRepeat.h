#pragma once
// A held pad direction repeats as a held key does: once at the press, then,
// after the repeat delay, once every repeat interval until it is let go.
// Only the last direction pressed repeats, as on a keyboard; letting go of
// another leaves it repeating. Times are milliseconds on the host's clock
// (real time in a window, the virtual clock in a script).

#include <cstdint>

class PadRepeat {
  public:
    // The desktop's key repeat, or the common defaults of desktops.
    static constexpr int defaultDelayMs = 500, defaultIntervalMs = 30;

    // A delay or interval of 0: held keys do not repeat (the desktop's
    // repeat is off).
    void setTiming(int delayMs, int intervalMs);
    // The source (a pad and one of its buttons or stick axes) typed the key
    // at this time.
    void press(std::uint32_t source, std::uint16_t key, std::uint64_t nowMs);
    // The source was let go (a button up, a stick back in its centre).
    void release(std::uint32_t source);
    // Every source of a pad that went away.
    void releasePad(std::uint32_t pad);
    // The key to type again now (0: none). One at most for each call: a host
    // that was busy does not get a burst of keys afterwards.
    std::uint16_t due(std::uint64_t nowMs);
    // Milliseconds until the next repeat is due; -1 when nothing is held.
    int msUntilDue(std::uint64_t nowMs) const;

    // A source: the pad's number and what of it was pressed.
    static std::uint32_t source(std::int32_t pad, int part) {
        return static_cast<std::uint32_t>(pad) << 8 | static_cast<std::uint32_t>(part & 0xFF);
    }

  private:
    int delayMs_ = defaultDelayMs, intervalMs_ = defaultIntervalMs;
    bool off_ = false;
    bool held_ = false;
    std::uint32_t source_ = 0;
    std::uint16_t key_ = 0;
    std::uint64_t nextMs_ = 0;
};
