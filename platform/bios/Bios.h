#pragma once
// The BIOS services: keyboard buffer, time-of-day ticks, PC speaker.
//
// Key codes are 16-bit BIOS codes: scan code in the high byte, character in
// the low byte. The host fills the buffer; the program only polls.

#include <cstdint>
#include <utility>
#include <vector>

struct Tone {
    int frequency; // Hz; 0 is silence
    int milliseconds;
};

class Bios {
  public:
    // --- keyboard (interrupt 16h) ----------------------------------------
    static bool keyWaiting();       // pumps the host, then tests the buffer
    static std::uint16_t readKey(); // waits (pumping the host) for a key
    // Host side: a key arrived. Like the BIOS, a full buffer (15 keys) drops it.
    static void pushKey(std::uint16_t code);
    // Host side: keys in the buffer now, without pumping the host.
    static int keysBuffered();
    static constexpr int keyCapacity = 15;
    static void clearKeys();

    // --- close request ----------------------------------------------------
    // The user asked to end the program from outside it (the window's close
    // button). Until the program says it answers such requests itself, the
    // host ends the program at once.
    static void setCloseAnswered(bool answered);
    static bool closeAnswered();
    static void requestClose(); // host side
    // True once for each request (the keyboard poll has pumped the host).
    static bool takeCloseRequest();

    // --- time of day (interrupt 1Ah, function 0) -------------------------
    // Ticks since local midnight, 18.2065 a second. midnightPassed is set when
    // midnight has gone by since the last reading.
    static std::uint32_t ticks(bool* midnightPassed = nullptr);
    static constexpr std::uint32_t ticksPerMinute = 1092;
    // The tick count as a program reads it that does not keep the date:
    // reading clears the note that midnight passed, so it is put back for the
    // system to still advance the date.
    static std::uint32_t ticksKeepingMidnight();
    // The midnight flag byte of the BIOS data area (segment 40h, offset 70h).
    static std::uint8_t midnightFlag();
    static void setMidnightFlag(std::uint8_t value);

    // --- speaker ---------------------------------------------------------
    // Plays the tones in order; the host turns them into sound (or logs them).
    static void playTones(const std::vector<Tone>& tones);
};
