#pragma once
// The 16-colour raster layer: a 640 x 480 (VGA) or 640 x 350 (EGA) screen of
// colour numbers 0 to 15, with the drawing operations of the classic PC
// graphics libraries. Colours passed in count by their low four bits.
//
// Drawing state (colour, fill, line style, text style and justification,
// write mode) is global, as the desk's drawing code expects.

#include <cstddef>
#include <cstdint>
#include <string>

enum GraphicsDriverId { DetectDriver = 0, EgaDriver = 3, VgaDriver = 9 };
enum GraphicsModeId { EgaLow = 0, EgaHigh = 1, VgaLow = 0, VgaMed = 1, VgaHigh = 2 };
enum GraphicsError {
    GrOk = 0,
    GrNoInitGraph = -1,
    GrNotDetected = -2,
    GrFileNotFound = -3,
    GrInvalidDriver = -4,
    GrNoLoadMem = -5,
    GrInvalidMode = -10,
    GrError = -11,
    GrInvalidFont = -13,
};
enum FontId { DefaultFont = 0, TriplexFont = 1, SmallFont = 2 };
enum TextDirection { HorizontalDir = 0, VerticalDir = 1 };
enum TextJustify { LeftText = 0, CenterText = 1, RightText = 2, BottomText = 0, TopText = 2 };
enum LineStyle { SolidLine = 0, DottedLine = 1, CenterLine = 2, DashedLine = 3, UserBitLine = 4 };
enum LineThickness { NormalWidth = 1, ThickWidth = 3 };
enum FillPattern { EmptyFill = 0, SolidFill = 1 };
enum WriteMode { CopyPut = 0, XorPut = 1 };
// None: the host has no display to show a screen on, as a machine without a
// graphics card; starting graphics then fails as on such a machine.
enum class Adapter { Vga, Ega, None };

class Graphics {
  public:
    // --- start-up ----------------------------------------------------------
    static void setAdapter(Adapter adapter); // the machine's card (default VGA)
    static Adapter adapter();
    static int registerDriver();          // the linked-in EGA/VGA driver; >= 0
    static int registerFont(FontId font); // the linked-in stroked fonts; >= 0
    static void detect(int& driver, int& mode);
    static void modeRange(int driver, int& low, int& high);
    // driver DetectDriver detects. On failure result() reports the error.
    static void init(int& driver, int& mode, const std::string& driverPath);
    static int result(); // last error; reading it resets it to GrOk
    static const char* errorText(int code);
    static int driver(); // driver in use
    static bool isOpen();
    static void close(); // back to the text screen
    static void clearDevice();
    static int maxX(); // 639
    static int maxY(); // 479 or 349

    // --- palette -----------------------------------------------------------
    static void setPalette(int colour, int value); // 6-bit EGA value
    static int paletteEntry(int colour);
    static void setRgbPalette(int reg, int red, int green, int blue); // VGA DAC, 6-bit each
    // The colour a colour number shows right now, as 0xRRGGBB.
    static std::uint32_t rgbOf(int colour);

    // --- drawing -----------------------------------------------------------
    static void setColor(int colour);
    static int color();
    static void setFillStyle(int pattern, int colour);
    static void setLineStyle(int style, unsigned pattern, int thickness);
    static void setWriteMode(int mode);
    static void putPixel(int x, int y, int colour);
    static int getPixel(int x, int y);
    static void line(int x1, int y1, int x2, int y2);
    static void rectangle(int left, int top, int right, int bottom);
    static void bar(int left, int top, int right, int bottom); // corners inclusive

    // --- text --------------------------------------------------------------
    static void setTextStyle(int font, int direction, int size);
    static void setTextJustify(int horizontal, int vertical);
    static void outTextXY(int x, int y, const std::string& text);
    static int textWidth(const std::string& text);
    static int textHeight(const std::string& text);

    // --- images ------------------------------------------------------------
    // Bytes needed to hold the rectangle (corners inclusive).
    static std::size_t imageSize(int left, int top, int right, int bottom);
    static void getImage(int left, int top, int right, int bottom, void* bitmap);
    static void putImage(int left, int top, const void* bitmap, int op);

    // --- the host's view -----------------------------------------------------
    // Colour numbers, 640 per line, maxY() + 1 lines.
    static const std::uint8_t* pixels();
    static int width() { return 640; }
    static int height();
    // True once after anything was drawn; the host presents then.
    static bool takeDirty();
};
