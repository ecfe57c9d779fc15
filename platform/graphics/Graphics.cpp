/*
 * Turns the library-style drawing calls into work on the one installed card, whose state all of
 * them share. A call reads colour, fill, pen or text settings from the card, limits its
 * coordinates and hands the job to the raster, pen, text writer or image code. init() must succeed
 * before drawing shows: the drawing calls do nothing while the card is not open. Settings made
 * before init() are lost, since it puts the defaults back. Failures are kept as one error code
 * that result() hands out and clears.
 */
#include "platform/graphics/Graphics.h"

#include "platform/graphics/GraphicsMachine.h"
#include "platform/graphics/ImageBlock.h"
#include "platform/graphics/LinePen.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/Raster.h"
#include "platform/graphics/TextWriter.h"

#include <algorithm>
#include <utility>

namespace {
// The card the program's top made.
GraphicsMachine& state() {
    return GraphicsMachine::installed();
}

// Coordinates of the 16-bit original, kept well inside int so no size or
// line walk can overflow.
int coord(int v) {
    // Each coordinate is limited on its own, so 40000 becomes 16383. Two limited values differ by
    // at most 32767, which leaves the pen's doubled error term far from overflow.
    return std::clamp(v, -16384, 16383);
}

// Modes 0 and 1 have 200 and 350 lines on either driver; mode 2 has 480 on the VGA driver. The 0
// for other pairs is not reached from init(), because check() refuses them first.
int linesOf(int driver, int mode) {
    if (mode == 0) return 200;
    if (mode == 1) return 350;
    return driver == VgaDriver ? 480 : 0;
}

// The write mode has to be set here because Raster::reset() leaves it alone; without this line an
// exclusive-or mode would survive into the next init().
void setDefaults(GraphicsMachine& s) {
    s.palette.reset();
    s.pen.reset();
    s.text.reset();
    s.raster.setWriteMode(CopyPut);
    s.colour = 15;
    s.fillPattern = SolidFill;
    s.fillColour = 15;
}

// Checks a requested driver and mode against the card; GrOk or the error.
int check(int driver, int mode) {
    // Tested first, so a machine without a card reports GrNotDetected even for an unknown driver
    // number.
    if (state().adapter == Adapter::None) return GrNotDetected;
    if (driver != EgaDriver && driver != VgaDriver) return GrInvalidDriver;
    if (driver == VgaDriver && state().adapter != Adapter::Vga) return GrNotDetected;
    int low = 0, high = 0;
    // The driver is known to be valid by now, so modeRange() cannot store an error of its own. For
    // the EGA driver it gives 0 to 1, and mode 2 is refused.
    Graphics::modeRange(driver, low, high);
    return mode < low || mode > high ? GrInvalidMode : GrOk;
}
} // namespace

void Graphics::setAdapter(Adapter adapter) {
    state().adapter = adapter;
}
Adapter Graphics::adapter() {
    return state().adapter;
}
int Graphics::registerDriver() {
    return VgaDriver;
}

int Graphics::registerFont(FontId font) {
    if (font != TriplexFont && font != SmallFont && font != DefaultFont) {
        state().error = GrInvalidFont;
        return GrInvalidFont;
    }
    // The font's own number serves as the success value; it is 0 or more, while errors are
    // negative.
    return font;
}

// With no adapter this still answers EGA; it is check() in init() that then refuses to start.
void Graphics::detect(int& driver, int& mode) {
    const bool vga = state().adapter == Adapter::Vga;
    driver = vga ? VgaDriver : EgaDriver;
    mode = vga ? VgaHigh : EgaHigh;
}

void Graphics::modeRange(int driver, int& low, int& high) {
    low = 0;
    high = driver == VgaDriver ? VgaHigh : driver == EgaDriver ? EgaHigh : -1;
    // An unknown driver gets the range -1 to -1 and leaves an error for result().
    if (high < 0) low = -1, state().error = GrInvalidDriver;
}

// Both arguments are in and out: DetectDriver has them filled in by detect(). On failure the
// driver variable receives the negative error code and the card keeps its former mode, picture and
// open state.
void Graphics::init(int& driver, int& mode, const std::string&) {
    GraphicsMachine& s = state();
    if (driver == DetectDriver) detect(driver, mode);
    const int error = check(driver, mode);
    if (error != GrOk) {
        s.error = error;
        driver = error;
        return;
    }
    s.driver = driver;
    s.mode = mode;
    s.open = true;
    s.error = GrOk;
    setDefaults(s);
    s.raster.reset(linesOf(driver, mode));
}

int Graphics::result() {
    // Reads and clears in one step, so a second call in a row returns GrOk.
    return std::exchange(state().error, GrOk);
}

const char* Graphics::errorText(int code) {
    switch (code) {
    case GrOk:
        return "No error";
    case GrNoInitGraph:
        return "Graphics not initialized";
    case GrNotDetected:
        return "Graphics hardware not detected";
    case GrFileNotFound:
        return "Device driver file not found";
    case GrInvalidDriver:
        return "Invalid device driver";
    case GrNoLoadMem:
        return "Not enough memory to load driver";
    case GrInvalidMode:
        return "Invalid graphics mode for selected driver";
    case GrError:
        return "Graphics error";
    case GrInvalidFont:
        return "Invalid font number";
    default:
        return "Unknown graphics error";
    }
}

int Graphics::driver() {
    return state().open ? state().driver : GrNoInitGraph;
}
bool Graphics::isOpen() {
    return state().open;
}

// The pixels stay as they are; only the open flag drops. Marking the raster dirty makes the next
// takeDirty() return true, so the host gets to notice the change.
void Graphics::close() {
    GraphicsMachine& s = state();
    if (!s.open) return;
    s.open = false;
    s.raster.markDirty();
}

void Graphics::clearDevice() {
    if (state().open) state().raster.fill(0, 0, Raster::width - 1, state().raster.height() - 1, 0);
}

int Graphics::maxX() {
    return Raster::width - 1;
}
int Graphics::maxY() {
    return state().raster.height() - 1;
}
int Graphics::height() {
    return state().raster.height();
}
const std::uint8_t* Graphics::pixels() {
    return state().raster.data();
}
bool Graphics::takeDirty() {
    return state().raster.takeDirty();
}

void Graphics::setPalette(int colour, int value) {
    state().palette.setEntry(colour, value);
    // No pixel changes, but the colours shown for existing pixels do, so the host has to present
    // again.
    state().raster.markDirty();
}

int Graphics::paletteEntry(int colour) {
    return state().palette.entry(colour);
}

void Graphics::setRgbPalette(int reg, int red, int green, int blue) {
    // An EGA card has no DAC; the values go nowhere.
    if (state().adapter != Adapter::Vga) return;
    state().palette.setDac(reg, red, green, blue);
    state().raster.markDirty();
}

std::uint32_t Graphics::rgbOf(int colour) {
    return state().palette.rgbOf(colour, state().adapter == Adapter::Vga);
}

void Graphics::setColor(int colour) {
    state().colour = colour & 15;
}
int Graphics::color() {
    return state().colour;
}

// An unsupported pattern rejects the whole call: the fill colour keeps its old value too.
void Graphics::setFillStyle(int pattern, int colour) {
    if (pattern != EmptyFill && pattern != SolidFill) {
        state().error = GrError;
        return;
    }
    state().fillPattern = pattern;
    state().fillColour = colour & 15;
}

void Graphics::setLineStyle(int style, unsigned pattern, int thickness) {
    if (!state().pen.setStyle(style, pattern, thickness)) state().error = GrError;
}

// Other modes are ignored without recording an error.
void Graphics::setWriteMode(int mode) {
    if (mode == CopyPut || mode == XorPut) state().raster.setWriteMode(mode);
}

void Graphics::putPixel(int x, int y, int colour) {
    if (state().open) state().raster.plot(x, y, colour);
}

int Graphics::getPixel(int x, int y) {
    return state().raster.at(x, y);
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    GraphicsMachine& s = state();
    if (s.open) s.pen.draw(s.raster, coord(x1), coord(y1), coord(x2), coord(y2), s.colour);
}

void Graphics::rectangle(int left, int top, int right, int bottom) {
    GraphicsMachine& s = state();
    if (!s.open) return;
    // Limited once up front, so neighbouring sides meet in exactly the same corner.
    left = coord(left), top = coord(top), right = coord(right), bottom = coord(bottom);
    // One shape, so corners shared by two sides flip only once in XOR mode.
    s.raster.beginShape();
    // Each draw() opens and closes a shape of its own inside this one; only the outer endShape()
    // applies the queued pixels. A line pattern starts afresh at the first corner of each side.
    s.pen.draw(s.raster, left, top, right, top, s.colour);
    s.pen.draw(s.raster, right, top, right, bottom, s.colour);
    s.pen.draw(s.raster, right, bottom, left, bottom, s.colour);
    s.pen.draw(s.raster, left, bottom, left, top, s.colour);
    s.raster.endShape();
}

// An empty fill paints colour 0 rather than leaving the area untouched. The write mode has no
// effect, as Raster::fill() always copies.
void Graphics::bar(int left, int top, int right, int bottom) {
    GraphicsMachine& s = state();
    if (s.open)
        s.raster.fill(coord(left), coord(top), coord(right), coord(bottom),
                      s.fillPattern == SolidFill ? s.fillColour : 0);
}

void Graphics::setTextStyle(int font, int direction, int size) {
    if (!state().text.setStyle(font, direction, size)) state().error = GrInvalidFont;
}

void Graphics::setTextJustify(int horizontal, int vertical) {
    state().text.setJustify(horizontal, vertical);
}

void Graphics::outTextXY(int x, int y, const std::string& text) {
    GraphicsMachine& s = state();
    if (s.open) s.text.write(s.raster, coord(x), coord(y), text, s.colour);
}

int Graphics::textWidth(const std::string& text) {
    return state().text.width(text);
}
int Graphics::textHeight(const std::string&) {
    return state().text.height();
}

// Uses the same limits as getImage(), so both see the same rectangle for the same corners. Corners
// (0,0) and (9,9) need 4 + 10 * 10 = 104 bytes.
std::size_t Graphics::imageSize(int left, int top, int right, int bottom) {
    return ImageBlock::size(coord(left), coord(top), coord(right), coord(bottom));
}

void Graphics::getImage(int left, int top, int right, int bottom, void* bitmap) {
    ImageBlock::capture(state().raster, coord(left), coord(top), coord(right), coord(bottom),
                        bitmap);
}

// The operation comes from op alone, not from setWriteMode().
void Graphics::putImage(int left, int top, const void* bitmap, int op) {
    if (state().open) ImageBlock::put(state().raster, coord(left), coord(top), bitmap, op);
}
