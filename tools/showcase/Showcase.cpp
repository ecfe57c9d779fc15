#include "tools/showcase/Showcase.h"

#include "platform/bios/Bios.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/Host.h"
#include "platform/mouse/MouseDevice.h"

#include <array>
#include <cstdio>
#include <string>

namespace {
// The desk's palette: colour number to 6-bit palette value.
constexpr std::array<int, 16> deskPalette{0, 4, 2, 6, 1, 5, 3, 56, 7, 60, 58, 62, 57, 61, 59, 63};

// Flushed line by line, so a program reading through a pipe sees each event at once.
void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The mask keeps the result at four digits, which fit the buffer: 27 gives "001B".
std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

// The vertical setting is fixed to centred, so y is the middle of the line and justify acts on x
// alone.
void text(int x, int y, int font, int size, int colour, int justify, const std::string& s) {
    Graphics::setTextStyle(font, HorizontalDir, size);
    Graphics::setTextJustify(justify, CenterText);
    Graphics::setColor(colour);
    Graphics::outTextXY(x, y, s);
}

void box(int left, int top, int right, int bottom, int colour) {
    Graphics::setFillStyle(SolidFill, colour);
    Graphics::bar(left, top, right, bottom);
}
} // namespace

void Showcase::startGraphics() {
    int driver = DetectDriver, mode = 0;
    Graphics::registerDriver();
    Graphics::registerFont(TriplexFont);
    Graphics::registerFont(SmallFont);
    Graphics::init(driver, mode, "");
    int error = Graphics::result();
    if (error != GrOk) {
        std::printf("Graphics Error: %s.\n", Graphics::errorText(error));
        Dos::exit(1);
    }
    for (int c = 0; c < 16; ++c)
        Graphics::setPalette(c, deskPalette[c]);
    if (Graphics::driver() == VgaDriver) {
        // Colours 7 and 8 point to palette values 56 and 7, so these two calls set the dark and
        // the light grey. Components run from 0 to 63.
        Graphics::setRgbPalette(56, 31, 31, 31);
        Graphics::setRgbPalette(7, 46, 46, 46);
    }
    Graphics::clearDevice();
}

void Showcase::drawTitleBar() {
    box(0, 0, Graphics::maxX(), 49, 4);
    text(320, 25, TriplexFont, 4, 15, CenterText, "Tovandel");
}

// The raised 3-D look: light grey face, white highlight, dark grey shadow,
// black outline.
void Showcase::drawPanel(int left, int top, int right, int bottom) {
    box(left, top, right, bottom, 8);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(0);
    Graphics::rectangle(left, top, right, bottom);
    Graphics::setColor(15);
    Graphics::line(left + 1, top + 1, right - 1, top + 1);
    Graphics::line(left + 1, top + 1, left + 1, bottom - 1);
    // Drawn after the highlight, so the shadow owns the two corners that both pairs of lines
    // share.
    Graphics::setColor(7);
    Graphics::line(left + 1, bottom - 1, right - 1, bottom - 1);
    Graphics::line(right - 1, top + 1, right - 1, bottom - 1);
}

void Showcase::drawFontLines(int left, int top) {
    const std::array<const char*, 4> lines{
        "The 8x8 font of the dialogs:", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz 0123456789", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"};
    // Centres lie 14 pixels apart: from 90 they fall at 90, 104, 118 and 132, within the panel
    // that ends at 150.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text(left, top + static_cast<int>(i) * 14, DefaultFont, 0, i == 0 ? 1 : 0, LeftText,
             lines[i]);
}

void Showcase::drawButtons(int left, int top) {
    const std::array<const char*, 5> titles{"Editor", "Letters", "Games", "Backup", "Paint"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Each button has a cell of 70 pixels, with a 32-pixel square in it and the title centred
        // below.
        int x = left + static_cast<int>(i) * 70;
        box(x + 19, top, x + 50, top + 31, static_cast<int>(9 + i));
        Graphics::setColor(0);
        Graphics::rectangle(x + 19, top, x + 50, top + 31);
        text(x + 35, top + 42, SmallFont, 4, 0, CenterText, titles[i]);
    }
}

void Showcase::drawSwatches(int top) {
    for (int c = 0; c < 16; ++c) {
        // The last swatch starts at 590 and ends at 623, which still fits a width of 640.
        int x = 20 + c * 38;
        box(x, top, x + 33, top + 33, c);
        Graphics::setColor(0);
        Graphics::rectangle(x, top, x + 33, top + 33);
        text(x + 17, top + 44, DefaultFont, 0, 0, CenterText, std::to_string(c));
    }
}

void Showcase::drawStatus() {
    // Measured from the bottom: on 480 lines y is 455 and the panel spans 444 to 466. Repainting
    // the panel also wipes the old text.
    int y = Graphics::maxY() - 24;
    drawPanel(20, y - 11, 619, y + 11);
    std::string status = "Last key " + hex4(lastKey) + "   Esc ends, b beeps, t ticks";
    text(24, y, DefaultFont, 0, 0, LeftText, status);
}

void Showcase::drawSample() {
    box(0, 0, Graphics::maxX(), Graphics::maxY(), 6);
    drawTitleBar();
    drawPanel(20, 70, 619, 150);
    drawFontLines(32, 90);
    drawPanel(20, 165, 619, 245);
    text(32, 178, DefaultFont, 0, 1, LeftText, "Button titles in the small font:");
    drawButtons(40, 190);
    // On 350 lines the status panel starts at 314, where the swatch numbers would be centred if
    // the row began at 270.
    drawSwatches(Graphics::maxY() > 350 ? 270 : 250);
    drawStatus();
}

// The marker is drawn in exclusive-or, so drawing it twice takes it away.
void Showcase::toggleMarker() {
    Graphics::setWriteMode(XorPut);
    Graphics::setColor(15);
    Graphics::line(markerX - 6, markerY, markerX + 6, markerY);
    Graphics::line(markerX, markerY - 6, markerX, markerY + 6);
    // Copy mode must come back, or the lines of the next panel would be combined with what lies
    // under them.
    Graphics::setWriteMode(CopyPut);
    markerShown = !markerShown;
}

void Showcase::pollMouse() {
    MouseReading m = MouseDevice::read();
    // Any button counts as down, and a line is printed only when that state changes.
    bool down = m.buttons > 0;
    if (down != buttonDown) {
        buttonDown = down;
        say("button " + std::to_string(down ? 1 : 0) + " " + std::to_string(m.x) + " " +
            std::to_string(m.y));
    }
    // A marker not yet shown is drawn even if the mouse has not moved.
    if (m.x == markerX && m.y == markerY && markerShown) return;
    // The old marker must be erased before the coordinates change, since erasing redraws it at the
    // stored place.
    if (markerShown) toggleMarker();
    markerX = m.x;
    markerY = m.y;
    toggleMarker();
}

void Showcase::onKey(std::uint16_t code) {
    say("key " + hex4(code));
    lastKey = code;
    if (markerShown) toggleMarker();
    drawStatus();
    toggleMarker();
    switch (code & 0xFF) {
    case 27:
        Dos::exit(0);
    case 'b':
        Bios::playTones({{349, 200}, {262, 200}, {0, 0}});
        break;
    case 't':
        say("ticks " + std::to_string(Bios::ticks()));
        break;
    default:
        break;
    }
}

void Showcase::pollKeyboard() {
    // Asking first keeps the loop from waiting for a key while the mouse moves.
    if (Bios::keyWaiting()) onKey(Bios::readKey());
}

void Showcase::run() {
    Host::install();
    startGraphics();
    drawSample();
    std::int16_t buttons = 0;
    if (MouseDevice::reset(&buttons)) MouseDevice::showPointer();
    say("mouse " + std::to_string(buttons));
    for (;;) {
        pollMouse();
        pollKeyboard();
        // Gives up the rest of the time slice, so that idle polling does not occupy the processor.
        Dos::releaseTimeSlice();
    }
}
