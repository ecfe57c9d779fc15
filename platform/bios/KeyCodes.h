#pragma once
// The keyboard's codes as the BIOS hands them over: a 16-bit key code holds
// the scan code in the high byte and the character in the low byte (0 for
// the keys that carry none: arrows, Alt+letter, Shift+Tab). Every control,
// dialog and test names keys from here.

#include <cstdint>

// Scan codes: the high byte of a key code.
namespace Scan {
inline constexpr int Esc = 0x01, Backspace = 0x0E, Tab = 0x0F, Enter = 0x1C, Space = 0x39;
inline constexpr int AltQ = 0x10, AltW = 0x11, AltE = 0x12, AltR = 0x13, AltT = 0x14, AltY = 0x15,
                     AltU = 0x16, AltI = 0x17, AltO = 0x18, AltP = 0x19;
inline constexpr int AltA = 0x1E, AltS = 0x1F, AltD = 0x20, AltF = 0x21, AltG = 0x22, AltH = 0x23,
                     AltJ = 0x24, AltK = 0x25, AltL = 0x26;
inline constexpr int AltZ = 0x2C, AltX = 0x2D, AltC = 0x2E, AltV = 0x2F, AltB = 0x30, AltN = 0x31,
                     AltM = 0x32;
inline constexpr int LastAltLetter = AltM; // the highest scan code of an Alt+letter
inline constexpr int Home = 0x47, Up = 0x48, PageUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F,
                     Down = 0x50, PageDown = 0x51, Insert = 0x52, Delete = 0x53;
inline constexpr int F3 = 0x3D;
inline constexpr int CtrlLeft = 0x73, CtrlRight = 0x74, CtrlPageDown = 0x76, CtrlPageUp = 0x84;
} // namespace Scan

// Characters: the low byte of a key code.
namespace KeyChar {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Esc = 27, Space = 32, CtrlZ = 26;
} // namespace KeyChar

inline constexpr int scanOf(std::uint16_t code) {
    return code >> 8;
}
inline constexpr int charOf(std::uint16_t code) {
    return code & 0xFF;
}
// The code of a key that carries no character (an arrow, Alt+letter).
inline constexpr std::uint16_t scanKey(int scan) {
    return static_cast<std::uint16_t>(scan << 8);
}

// Whole key codes.
namespace Key {
inline constexpr std::uint16_t Enter = 0x1C0D, Esc = 0x011B, Tab = 0x0F09, ShiftTab = 0x0F00,
                               Backspace = 0x0E08, Space = 0x3920;
inline constexpr std::uint16_t F3 = scanKey(Scan::F3), CtrlF = 0x2106, CtrlZ = 0x2C1A;
inline constexpr std::uint16_t Up = scanKey(Scan::Up), Down = scanKey(Scan::Down),
                               Left = scanKey(Scan::Left), Right = scanKey(Scan::Right),
                               PageUp = scanKey(Scan::PageUp), PageDown = scanKey(Scan::PageDown),
                               Del = scanKey(Scan::Delete), CtrlLeft = scanKey(Scan::CtrlLeft),
                               CtrlRight = scanKey(Scan::CtrlRight),
                               CtrlPageUp = scanKey(Scan::CtrlPageUp),
                               CtrlPageDown = scanKey(Scan::CtrlPageDown);
inline constexpr std::uint16_t AltA = scanKey(Scan::AltA), AltB = scanKey(Scan::AltB),
                               AltC = scanKey(Scan::AltC), AltD = scanKey(Scan::AltD),
                               AltE = scanKey(Scan::AltE), AltF = scanKey(Scan::AltF),
                               AltG = scanKey(Scan::AltG), AltH = scanKey(Scan::AltH),
                               AltI = scanKey(Scan::AltI), AltJ = scanKey(Scan::AltJ),
                               AltK = scanKey(Scan::AltK), AltM = scanKey(Scan::AltM),
                               AltN = scanKey(Scan::AltN), AltO = scanKey(Scan::AltO),
                               AltP = scanKey(Scan::AltP), AltR = scanKey(Scan::AltR),
                               AltS = scanKey(Scan::AltS), AltT = scanKey(Scan::AltT),
                               AltU = scanKey(Scan::AltU), AltV = scanKey(Scan::AltV),
                               AltW = scanKey(Scan::AltW), AltX = scanKey(Scan::AltX);
} // namespace Key
