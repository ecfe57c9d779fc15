// Pictures of any size turned into icons: area averaging, transparency on
// the button face, error diffusion to the desk's 16 colours.

#include <gtest/gtest.h>

#include "iconfile/IconPalette.h"
#include "iconfile/PictureIcon.h"
#include "platform/graphics/ErrorDiffusion.h"
#include "platform/host/SdlImages.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

namespace {

RgbImage plain(int w, int h, std::uint32_t rgb) {
    RgbImage image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<std::size_t>(w) * h, rgb);
    return image;
}

int channel(std::uint32_t rgb, int shift) {
    return static_cast<int>(rgb >> shift & 0xFF);
}

TEST(PictureIcon, PlainDeskColoursComeOutAsThemselvesAtAnySize) {
    struct Case {
        std::uint32_t rgb;
        int colour;
    };
    for (const Case c :
         {Case{0xFF5555, 9}, Case{0x5555FF, 12}, Case{0x000000, 0}, Case{0xFFFFFF, 15}})
        for (int side : {16, 32, 48, 100, 256}) {
            IconPixels icon{};
            ASSERT_TRUE(PictureIcon::convert(plain(side, side, c.rgb), icon));
            for (int x = 0; x < 32; ++x)
                for (int y = 0; y < 32; ++y)
                    ASSERT_EQ(icon[x][y], c.colour) << side << " " << x << "," << y;
        }
}

TEST(PictureIcon, AreaAveragingMixesEveryPixelItCovers) {
    // A one-pixel checkerboard of black and white, halved: every icon pixel
    // covers two of each.
    RgbImage board = plain(64, 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x + y) % 2) board.pixels[static_cast<std::size_t>(y) * 64 + x] = 0xFFFFFF;
    const RgbImage small = PictureIcon::scaled(board);
    for (std::uint32_t rgb : small.pixels)
        ASSERT_EQ(rgb, 0x808080u);
    // Three pixels stretched to 32: icon column 10 covers 3/32 of the picture
    // from 0.9375, two thirds of it black and one third red.
    RgbImage three = plain(3, 3, 0);
    for (int y = 0; y < 3; ++y)
        three.pixels[static_cast<std::size_t>(y) * 3 + 1] = 0xFF0000; // a red middle column
    const RgbImage stretched = PictureIcon::scaled(three);
    EXPECT_EQ(stretched.pixels[9], 0x000000u);
    EXPECT_EQ(stretched.pixels[10], 0x550000u);
    EXPECT_EQ(stretched.pixels[11], 0xFF0000u);
    EXPECT_EQ(stretched.pixels[21], 0x550000u);
    EXPECT_EQ(stretched.pixels[22], 0x000000u);
}

TEST(PictureIcon, TransparencyShowsTheFaceAndAWidePictureIsCentred) {
    RgbImage wide = plain(64, 32, 0x5555FF);
    wide.alpha.assign(wide.pixels.size(), 255);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 8; ++x)
            wide.alpha[static_cast<std::size_t>(y) * 64 + x] = 0; // left eighth see-through
    IconPixels icon{};
    ASSERT_TRUE(PictureIcon::convert(wide, icon));
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            const bool picture = y >= 8 && y < 24 && x >= 4;
            ASSERT_EQ(icon[x][y], picture ? 12 : IconPalette::faceColour) << x << "," << y;
        }
    // Half see-through light red is blended onto the face: (255+186)/2 and so on.
    RgbImage half = plain(32, 32, 0xFF5555);
    half.alpha.assign(half.pixels.size(), 128);
    const RgbImage blended = PictureIcon::scaled(half);
    EXPECT_EQ(channel(blended.pixels[0], 16), (255 * 128 + 186 * 127 + 127) / 255);
    EXPECT_EQ(channel(blended.pixels[0], 8), (85 * 128 + 186 * 127 + 127) / 255);
}

// Between two desk colours a gradient is drawn as a mix of both whose share
// follows the shade, and the mean over each column stays near the original:
// the nearest colour alone would give two flat bands.
TEST(PictureIcon, AGradientIsDitheredNotBanded) {
    RgbImage ramp = plain(256, 256, 0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ramp.pixels[static_cast<std::size_t>(y) * 256 + x] =
                static_cast<std::uint32_t>(x) * 0x010101; // black to white
    IconPixels icon{};
    ASSERT_TRUE(PictureIcon::convert(ramp, icon));
    const auto& rgb = IconPalette::rgb();
    std::set<int> used;
    // Error diffusion moves error sideways too: compare blocks of 4 columns.
    for (int block = 0; block < 8; ++block) {
        double grey = 0;
        for (int x = 4 * block; x < 4 * block + 4; ++x)
            for (int y = 0; y < 32; ++y) {
                used.insert(icon[x][y]);
                const std::uint32_t shown = rgb[icon[x][y]];
                ASSERT_TRUE(channel(shown, 8) == channel(shown, 16) &&
                            channel(shown, 0) == channel(shown, 16))
                    << "only greys in a grey ramp";
                grey += channel(shown, 16);
            }
        EXPECT_NEAR(grey / 128, block * 32 + 15.5, 16) << "block " << block;
    }
    EXPECT_EQ(used, (std::set<int>{0, 7, 8, 15}));
    // And a column of the ramp's middle holds more than one colour.
    std::set<int> middle;
    for (int y = 0; y < 32; ++y)
        middle.insert(icon[10][y]);
    EXPECT_GE(middle.size(), 2u);
}

TEST(PictureIcon, PictureFilesOfEveryKindAreReadThroughTheHost) {
    const std::filesystem::path dir = makeScratchFolder();
    const std::string png = (dir / "red.png").string(), svg = (dir / "blue.svg").string(),
                      xpm = (dir / "face.xpm").string();
    ASSERT_EQ(std::system(("convert -size 40x40 xc:'#FF5555' '" + png + "'").c_str()), 0);
    std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                          "<rect width='16' height='16' fill='#5555FF'/></svg>";
    std::ofstream(xpm) << "/* XPM */\nstatic char *x[] = {\n\"4 4 2 1\",\n\". c None\",\n"
                          "\"# c #FFFFFF\",\n\"##..\",\n\"##..\",\n\"##..\",\n\"##..\"};\n";
    // A program that chose no image library (the icon converter) reads no
    // picture; the desk and tovimport read them through SDL_image.
    ImageCodec::use(nullptr, nullptr);
    IconPixels unread{};
    EXPECT_FALSE(PictureIcon::read(png, unread));
    SdlImages::useForIcons();
    struct Case {
        std::string file;
        int left, right; // colours of the left and right halves
    };
    for (const Case& c : {Case{png, 9, 9}, Case{svg, 12, 12}, Case{xpm, 15, 8}}) {
        IconPixels icon{};
        ASSERT_TRUE(PictureIcon::read(c.file, icon)) << c.file;
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                ASSERT_EQ(icon[x][y], x < 16 ? c.left : c.right) << c.file << " " << x << "," << y;
    }
    IconPixels untouched{};
    untouched[0][0] = 5;
    EXPECT_FALSE(PictureIcon::read((dir / "missing.png").string(), untouched));
    EXPECT_EQ(untouched[0][0], 5);
    std::filesystem::remove_all(dir);
}

TEST(PictureIcon, PictureNamesByExtensionInAnyCase) {
    for (const char* yes : {"A.PNG", "c:\\x\\photo.jpeg", "D.JPE", "icon.svg", "x.Xpm", "p.webp"})
        EXPECT_TRUE(PictureIcon::isPictureName(yes)) << yes;
    for (const char* no : {"A.ICN", "A.ICO", "PNG", "dir.png\\file", "x.png.txt", ""})
        EXPECT_FALSE(PictureIcon::isPictureName(no)) << no;
}

} // namespace

namespace {

// The nearest colour by its definition: the least sum of squares, the
// lowest number on a tie.
int nearestByHand(int r, int g, int b, const ErrorDiffusion::Colours& colours) {
    int best = 0;
    long least = -1;
    for (int n = 0; n < 16; ++n) {
        const long dr = r - channel(colours[n], 16), dg = g - channel(colours[n], 8),
                   db = b - channel(colours[n], 0);
        const long d = dr * dr + dg * dg + db * db;
        if (least < 0 || d < least) best = n, least = d;
    }
    return best;
}

// Floyd-Steinberg as ErrorDiffusion describes it, each pixel searched
// colour by colour: what reduce must give, whatever it keeps between calls.
std::vector<std::uint8_t> diffusedByHand(int w, int h, const std::vector<std::uint32_t>& pixels,
                                         const ErrorDiffusion::Colours& colours) {
    std::vector<std::uint8_t> out(pixels.size());
    std::vector<std::array<int, 3>> error((w + 2) * (h + 1), {0, 0, 0});
    auto at = [&](int x, int y) -> std::array<int, 3>& { return error[y * (w + 2) + x + 1]; };
    for (int y = 0; y < h; ++y) {
        const int step = y % 2 == 0 ? 1 : -1;
        for (int i = 0; i < w; ++i) {
            const int x = step > 0 ? i : w - 1 - i;
            int wanted[3];
            for (int c = 0; c < 3; ++c) {
                const int e = at(x, y)[c];
                const int rounded = e >= 0 ? (e + 8) / 16 : -((-e + 8) / 16);
                wanted[c] = std::clamp(channel(pixels[y * w + x], 16 - 8 * c) + rounded, 0, 255);
            }
            const int n = nearestByHand(wanted[0], wanted[1], wanted[2], colours);
            out[y * w + x] = static_cast<std::uint8_t>(n);
            for (int c = 0; c < 3; ++c) {
                const int miss = wanted[c] - channel(colours[n], 16 - 8 * c);
                at(x + step, y)[c] += miss * 7;
                at(x - step, y + 1)[c] += miss * 3;
                at(x, y + 1)[c] += miss * 5;
                at(x + step, y + 1)[c] += miss * 1;
            }
        }
    }
    return out;
}

// Each pixel gets its nearest colour, never the colour an earlier picture's
// pixel of the same neighbourhood got: a picture comes out the same alone,
// after others, or on another thread (an import converts thousands at once).
TEST(PictureIcon, ErrorDiffusionGivesTheNearestColourWhateverCameBefore) {
    std::mt19937 random(28);
    const ErrorDiffusion::Colours& colours = IconPalette::rgb();
    for (int picture = 0; picture < 200; ++picture) {
        const int w = 8 + picture % 25, h = 8 + picture % 7;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
        const std::uint32_t base = random() & 0xFFFFFF;
        for (std::uint32_t& p : pixels)
            // Flat pictures and noisy ones, so that every colour's borders are crossed.
            p = picture % 2 ? base : random() & 0xFFFFFF;
        ASSERT_EQ(ErrorDiffusion::reduce(w, h, pixels, colours),
                  diffusedByHand(w, h, pixels, colours))
            << "picture " << picture;
    }
}

// Every colour of a grid of colour space that holds the desk's levels (0,
// 85, 170, 255, 125) and so the ties halfway between many of its colours.
TEST(PictureIcon, TheNearestColourIsTheNearestAndTheLowestOnATie) {
    const ErrorDiffusion::Colours& colours = IconPalette::rgb();
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5)
                ASSERT_EQ(ErrorDiffusion::nearest(r, g, b, colours),
                          nearestByHand(r, g, b, colours))
                    << r << "," << g << "," << b;
}

// Area averaging by its definition, every picture pixel against every
// icon pixel, in whole numbers: what scaled must give.
RgbImage scaledByHand(const RgbImage& image) {
    constexpr int side = PictureIcon::side;
    const std::uint32_t face = IconPalette::rgb()[IconPalette::faceColour];
    RgbImage out;
    out.width = out.height = side;
    out.pixels.assign(side * side, face);
    out.alpha.assign(side * side, 0);
    int w = side, h = side;
    if (image.width > image.height)
        h = std::max(1, (side * image.height + image.width / 2) / image.width);
    else if (image.height > image.width)
        w = std::max(1, (side * image.width + image.height / 2) / image.height);
    const int left = (side - w) / 2, top = (side - h) / 2;
    auto share = [](long s, long t, long n, long m) -> std::uint64_t {
        const long from = std::max(s * m, t * n), to = std::min((s + 1) * m, (t + 1) * n);
        return to > from ? static_cast<std::uint64_t>(to - from) : 0;
    };
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            std::uint64_t weight = 0, opacity = 0, sum[3] = {0, 0, 0};
            for (int sy = 0; sy < image.height; ++sy)
                for (int sx = 0; sx < image.width; ++sx) {
                    const std::uint64_t area =
                        share(sx, tx, image.width, w) * share(sy, ty, image.height, h);
                    const std::size_t at = static_cast<std::size_t>(sy) * image.width + sx;
                    const std::uint64_t a = image.alpha.empty() ? 255 : image.alpha[at];
                    weight += area;
                    opacity += area * a;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += area * a *
                                  static_cast<std::uint64_t>(channel(image.pixels[at], 16 - 8 * c));
                }
            if (!weight || !opacity) continue;
            const std::uint64_t alpha = (opacity + weight / 2) / weight;
            std::uint32_t rgb = 0;
            for (int c = 0; c < 3; ++c) {
                const std::uint64_t colour = (sum[c] + opacity / 2) / opacity;
                const std::uint64_t blended =
                    (colour * alpha +
                     static_cast<std::uint64_t>(channel(face, 16 - 8 * c)) * (255 - alpha) + 127) /
                    255;
                rgb |= static_cast<std::uint32_t>(blended) << (16 - 8 * c);
            }
            const std::size_t at = static_cast<std::size_t>(top + ty) * side + left + tx;
            out.pixels[at] = rgb;
            out.alpha[at] = static_cast<std::uint8_t>(std::max<std::uint64_t>(alpha, 1));
        }
    return out;
}

// Pictures smaller and larger than an icon, square, wide and tall, opaque
// (with and without an alpha channel), see-through in part and all over.
TEST(PictureIcon, AveragingGivesWhatItsDefinitionGives) {
    std::mt19937 random(28);
    const std::pair<int, int> sizes[] = {{1, 1},   {3, 3},   {7, 5},   {5, 7},  {31, 33},
                                         {48, 48}, {64, 20}, {20, 64}, {97, 96}};
    for (const auto& [w, h] : sizes)
        for (int kind = 0; kind < 4; ++kind) {
            RgbImage image = plain(w, h, 0);
            for (std::uint32_t& p : image.pixels)
                p = random() & 0xFFFFFF;
            if (kind > 0) image.alpha.assign(image.pixels.size(), 255);
            if (kind == 2)
                for (std::uint8_t& a : image.alpha)
                    a = static_cast<std::uint8_t>(random() % 3 ? 255 : random() & 0xFF);
            if (kind == 3) image.alpha.assign(image.pixels.size(), 0);
            const RgbImage want = scaledByHand(image), got = PictureIcon::scaled(image);
            ASSERT_EQ(got.pixels, want.pixels) << w << "x" << h << " kind " << kind;
            ASSERT_EQ(got.alpha, want.alpha) << w << "x" << h << " kind " << kind;
        }
}

} // namespace
