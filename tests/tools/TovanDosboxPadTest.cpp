// A pad goes on working inside DOSBox: the real DOSBox, started by tovan
// with the joystick settings tovan hands it, runs a DOS program that reads
// the PC's game port (0x201) as a DOS game does: the first button, and how
// long the first stick axis takes to time out. The pad is a joystick device
// of the Linux joystick interface that the test makes itself (a named pipe
// it writes the interface's events into, opened by DOSBox's SDL through
// SDL_JOYSTICK_DEVICE), as this machine has no device of its own to make.

#include "TovanSandbox.h"

#include "tools/tovan/DosProgram.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// JOY.COM: waits up to two seconds for the first button (bit 4 of port
// 0x201 low), then starts the game port's timers and counts the reads until
// the first axis has timed out; writes the last port byte and the count (two
// bytes, low first) into JOY.TXT.
const std::string joystickProgram = std::string(
    "\xB4\x00\xCD\x1A\x89\xD3"             // the BIOS tick count: the start
    "\xBA\x01\x02\xEC\xA8\x10\x74\x0D"     // read the port; the button down: on
    "\x50\xB4\x00\xCD\x1A\x58"             // the ticks now
    "\x29\xDA\x83\xFA\x24\x72\xEB"         // not yet two seconds: read again
    "\xA2\x60\x01"                         // keep the port byte
    "\xBA\x01\x02\xEE\x31\xC9"             // start the timers, count from 0
    "\xEC\xA8\x01\x74\x06\x41\x83\xF9\xFF\x75\xF5" // until the first axis is done
    "\x89\x0E\x61\x01"                     // keep the count
    "\xB4\x3C\x31\xC9\xBA\x58\x01\xCD\x21\x72\x15" // create JOY.TXT
    "\x89\xC3\xB4\x40\xB9\x03\x00\xBA\x60\x01\xCD\x21" // write the three bytes
    "\xB4\x3E\xCD\x21\xB8\x00\x4C\xCD\x21\xB8\x01\x4C\xCD\x21" // close, exit
    "JOY.TXT\0\0\0\0",
    99);

// One event of the Linux joystick interface (struct js_event).
std::string event(std::uint8_t type, std::uint8_t number, std::int16_t value) {
    std::string e(8, '\0');
    e[4] = static_cast<char>(value & 0xFF);
    e[5] = static_cast<char>((value >> 8) & 0xFF);
    e[6] = static_cast<char>(type);
    e[7] = static_cast<char>(number);
    return e;
}
constexpr std::uint8_t button = 1, axis = 2;

struct Reading {
    int port = -1;  // the last byte read from the game port
    int count = -1; // reads until the first axis timed out
};

class PadInDosbox : public ::testing::Test {
  protected:
    void SetUp() override {
        if (DosProgram::dosboxPath().empty()) {
            const char* ci = std::getenv("CI");
            if (ci && *ci) FAIL() << "dosbox is not installed (scripts/install-deps installs it)";
            GTEST_SKIP() << "dosbox is not installed: apt-get install dosbox";
        }
        fs::create_directories(box.root() / "GAMES");
        fs::create_directories(home);
        fs::create_directory(box.root() / "tmp");
        std::ofstream(box.root() / "GAMES" / "JOY.COM", std::ios::binary) << joystickProgram;
        box.writeDos("bin/TOVAN.BAT", "@echo off\nD:\ncd \\GAMES\nJOY\n");
    }

    // The DOS program's reading, run through tovan with the pad's events
    // waiting in the joystick device.
    Reading run(const std::string& events) {
        const fs::path device = box.root() / "js0";
        fs::remove(device);
        EXPECT_EQ(mkfifo(device.c_str(), 0600), 0);
        // Held open for writing and reading, so that DOSBox's open does not
        // wait and the events stay until it has read them.
        const int fd = open(device.c_str(), O_RDWR);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, events.data(), events.size()), static_cast<ssize_t>(events.size()));
        fs::remove(box.root() / "GAMES" / "JOY.TXT");
        const TovanSandbox::Result r =
            box.run("V", "HOME='" + home.string() + "' TMPDIR='" + box.root().string() +
                             "/tmp' SDL_JOYSTICK_DEVICE='" + device.string() +
                             "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120");
        close(fd);
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string out = box.read("GAMES/JOY.TXT");
        Reading reading;
        if (out.size() != 3) {
            ADD_FAILURE() << "JOY.TXT holds " << out.size() << " bytes; " << r.err;
            return reading;
        }
        const auto byte = [&](int i) { return static_cast<unsigned char>(out[i]); };
        reading.port = byte(0);
        reading.count = byte(1) | byte(2) << 8;
        return reading;
    }

    TovanSandbox box;
    const fs::path home = box.root() / "home";
};

TEST_F(PadInDosbox, TheDosProgramReadsThePadsButtonAndStick) {
    const Reading centred = run(event(button, 0, 1));
    const Reading right = run(event(axis, 0, 32767) + event(button, 0, 1));
    const Reading left = run(event(axis, 0, -32767) + event(button, 0, 1));
    const Reading idle = run("");
    // The joystick is there, its first button down (bit 4 low).
    EXPECT_EQ(centred.port & 0x10, 0) << std::hex << centred.port;
    EXPECT_EQ(right.port & 0x10, 0);
    // Nothing pressed: every button bit high, the axes timed out.
    EXPECT_EQ(idle.port, 0xF0) << std::hex << idle.port;
    // The stick's place is the time its axis takes: left short, right long.
    EXPECT_LT(left.count, centred.count);
    EXPECT_LT(centred.count, right.count);
    EXPECT_GT(left.count, -1);
}

// The user's own DOSBox settings still win over the pad's: with no joystick
// asked for, the game port answers as an empty one, whatever the pad does.
TEST_F(PadInDosbox, TheUsersNoJoystickWins) {
    fs::create_directories(home / ".dosbox");
    std::ofstream(home / ".dosbox" / "dosbox-0.74-3.conf") << "[joystick]\njoysticktype=none\n";
    const Reading none = run(event(button, 0, 1));
    EXPECT_EQ(none.port, 0xFF) << std::hex << none.port;
    EXPECT_EQ(none.count, 0xFFFF); // its axis never times out
}

} // namespace
