/*
 * Checks reading, writing and naming of icon files against real files on a scratch drive. The
 * write tests store a 32 by 32 grid of colour numbers, inspect the raw bytes, and in one case read
 * them back under the name with and without its extension. The read tests put hand-built or copied
 * files on the drive and compare the resulting grid cell by cell. Grids are prefilled with known
 * colours, so a cell the reader left alone can be told from one it set. Two layouts appear: a
 * packed one of 515 bytes and a Windows icon of 766.
 */
#include <gtest/gtest.h>

#include "iconfile/IconFile.h"
#include "support/IconBytes.h"
#include "support/ScratchDrive.h"

namespace {

// Grids are indexed column first. The formula weighs x and y differently, so swapped axes would
// show: cell [1][0] is 7 but [0][1] is 3.
IconPixels pattern() {
    IconPixels p{};
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            p[x][y] = static_cast<std::int16_t>((x * 7 + y * 3 + x * y) % 16);
    return p;
}

// One colour everywhere, used as the starting state from which a read's changes can be seen.
IconPixels filled(int colour) {
    IconPixels p{};
    for (auto& column : p)
        column.fill(static_cast<std::int16_t>(colour));
    return p;
}

TEST(IconFileWrite, WritesTheLayoutAndReadsBack) {
    ScratchDrive dir;
    const IconPixels picture = pattern();
    ASSERT_EQ(IconFile::write(dir.dos("PIC"), picture), 1);

    const Bytes file = dir.fileBytes("PIC.ICN");
    // Three header bytes, then 32 columns of 16 bytes at two pixels a byte: 3 + 32 * 16 = 515.
    ASSERT_EQ(file.size(), 515u);
    // The header holds the highest column and row index, 31, not the count of 32.
    EXPECT_EQ(file[0], 31);
    EXPECT_EQ(file[1], 31);
    EXPECT_EQ(file[2], 3);
    // Column first, upper row in the high nibble.
    EXPECT_EQ(file[3], (picture[0][0] << 4) | picture[0][1]);
    // Column 1 starts after the header and the 16 bytes of column 0: 3 + 16 = 19.
    EXPECT_EQ(file[19] >> 4, picture[1][0]);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(storedPixel(file, x, y), picture[x][y]) << x << "," << y;

    for (const char* name : {"PIC", "PIC.ICN"}) {
        IconPixels back = filled(8);
        EXPECT_EQ(IconFile::read(dir.dos(name), back), Loaded) << name;
        EXPECT_EQ(back, picture) << name;
    }
}

TEST(IconFileWrite, IcoNameGetsTheIconLayoutAndStrayColoursStayInTheirNibble) {
    ScratchDrive dir;
    IconPixels picture = filled(0);
    picture[0][0] = 0x13; // only the low four bits count
    ASSERT_EQ(IconFile::write(dir.dos("OUT.ICO"), picture), 1);
    const Bytes file = dir.fileBytes("OUT.ICO");
    // The extension does not switch the writer to the Windows layout, which would take 766 bytes.
    ASSERT_EQ(file.size(), 515u);
    EXPECT_FALSE(dir.exists("OUT.ICO.ICN"));
    // Colour 3 of the first pixel fills the high nibble, and the 0 of picture[0][1] the low one.
    EXPECT_EQ(file[3], 0x30);
}

TEST(IconFileWrite, FailsWhenTheFileCannotBeCreated) {
    ScratchDrive dir;
    EXPECT_EQ(IconFile::write(dir.dos("NODIR\\PIC.ICN"), pattern()), 0);
}

// Only a dot in the last path component counts as an extension: the one in MY.DIR does not stop
// .ICN from being added, and a bare drive prefix such as C: is kept in front.
TEST(IconFileName, DefaultExtensionOnlyWithoutOne) {
    const struct {
        const char* typed;
        const char* used;
    } cases[] = {
        {"PIC", "PIC.ICN"},
        {"C:\\ICONS\\PIC", "C:\\ICONS\\PIC.ICN"},
        {"C:\\MY.DIR\\PIC", "C:\\MY.DIR\\PIC.ICN"},
        {"C:PIC", "C:PIC.ICN"},
        {"PIC.ICN", "PIC.ICN"},
        {"PIC.ICO", "PIC.ICO"},
        {"TB-4.TBI", "TB-4.TBI"},
        {"C:\\ICONS\\PIC.X", "C:\\ICONS\\PIC.X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IconFile::withDefaultExtension(c.typed), c.used) << c.typed;
}

// Files the reader must refuse or hold back, each leaving the picture alone.
TEST(IconFileRead, RefusalsLeaveThePictureUnchanged) {
    ScratchDrive dir;
    // 62 bytes of headers, 64 of colour table, 512 of pixels and 128 of mask make 766.
    Bytes goodWindowsHeader(766, 0);
    // Width, height and colour count in the icon's directory entry.
    goodWindowsHeader[6] = 32, goodWindowsHeader[7] = 32, goodWindowsHeader[8] = 16;
    Bytes shortWindows = goodWindowsHeader;
    shortWindows.resize(765);
    Bytes in516 = goodWindowsHeader;
    in516.resize(516);
    Bytes wrongEntry = goodWindowsHeader;
    wrongEntry[8] = 0; // 256 colours or more
    Bytes in514 = iconBytes(31, 31, 3, [](int, int) { return 0x11; });
    in514.pop_back();

    // The sizes lie one byte either side of 515 and one below 766. In WIDE.ICN a highest column of
    // 32 means 33 columns, one more than the grid has. Version 0 has a result of its own,
    // Reserved, apart from Failed.
    const struct {
        const char* name;
        Bytes bytes;
        IconReadResult expected;
    } cases[] = {
        {"V0.ICN", iconBytes(31, 31, 0, [](int, int) { return 0x11; }), Reserved},
        {"S514.ICN", in514, Failed},
        {"WIDE.ICN", iconBytes(32, 31, 3, [](int, int) { return 0x11; }), Failed},
        {"TALL.ICN", iconBytes(31, 255, 3, [](int, int) { return 0x11; }), Failed},
        {"S516.ICO", in516, Failed},
        {"S765.ICO", shortWindows, Failed},
        {"W256.ICO", wrongEntry, Failed},
    };
    for (const auto& c : cases) {
        dir.put(c.name, c.bytes);
        // A fresh pattern for each case, so that a partial load before the refusal would show up
        // in the comparison.
        IconPixels picture = pattern();
        EXPECT_EQ(IconFile::read(dir.dos(c.name), picture), c.expected) << c.name;
        EXPECT_EQ(picture, pattern()) << c.name;
    }
    IconPixels picture = pattern();
    EXPECT_EQ(IconFile::read(dir.dos("MISSING"), picture), Failed);
    EXPECT_EQ(picture, pattern());
}

TEST(IconFileRead, OldVersionsLoadAsStored) {
    ScratchDrive dir;
    for (int version : {1, 2, 7}) {
        // Byte k of column x holds x * 16 + k, so column 3, byte 2 is 0x32 and supplies rows 4 and
        // 5. Column 31, byte 15 comes to 511, whose low nibble is still 15.
        dir.put("OLD.ICN", iconBytes(31, 31, version, [](int x, int k) { return x * 16 + k; }));
        IconPixels picture = filled(8);
        ASSERT_EQ(IconFile::read(dir.dos("OLD"), picture), Loaded) << version;
        EXPECT_EQ(picture[3][4], 3); // high nibble of column 3, byte 2
        EXPECT_EQ(picture[3][5], 2); // its low nibble
        EXPECT_EQ(picture[31][31], 15);
    }
}

// A smaller header covers fewer columns and rows, read one after the other.
TEST(IconFileRead, SmallerHeaderLoadsOnlyTheCoveredCells) {
    ScratchDrive dir;
    Bytes file{1, 2, 3}; // two columns, three rows: 2 bytes per column
    for (std::uint8_t b : {0x12, 0x3F, 0x45, 0x6F})
        file.push_back(b);
    // The file keeps its full 515 bytes although the header covers only four of data. The filler
    // exposes a wrong stride: if column 1 were sought at byte 19 as in a full icon, it would read
    // 0xE instead of 4.
    file.resize(515, 0xEE);
    dir.put("SMALL.ICN", file);
    IconPixels picture = filled(8);
    ASSERT_EQ(IconFile::read(dir.dos("SMALL.ICN"), picture), Loaded);
    EXPECT_EQ(picture[0][0], 1);
    EXPECT_EQ(picture[0][1], 2);
    EXPECT_EQ(picture[0][2], 3);
    EXPECT_EQ(picture[0][3], 8); // row 3 is not covered: the low nibble 0xF is dropped
    EXPECT_EQ(picture[1][0], 4);
    EXPECT_EQ(picture[1][1], 5);
    EXPECT_EQ(picture[1][2], 6);
    // Column 2 lies outside the header's range and keeps its prefilled colour.
    EXPECT_EQ(picture[2][0], 8);
}

// The fixture's picture rule (see tests/fixtures/icons/make-windows-icon.py):
// colour (x + 3y) mod 16 in the standard order, transparent where x + y < 6 and
// in the 4 x 4 block at the bottom right. The icon maker wrote its colour
// table in an order of its own; through that table every pixel comes out as
// the standard colour the picture had.
TEST(IconFileRead, ImportsAWindowsIconThroughItsOwnColourTable) {
    ScratchDrive dir;
    std::filesystem::copy_file(TOVANDEL_FIXTURES "/icons/WIN16.ICO", dir.host("WIN16.ICO"));
    ASSERT_EQ(dir.fileBytes("WIN16.ICO").size(), 766u);
    // Starts at 0 because transparent cells must come out as 8: the reader has to set them, not
    // skip them.
    IconPixels picture = filled(0);
    ASSERT_EQ(IconFile::read(dir.dos("WIN16.ICO"), picture), Loaded);
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
            // Cell (0, 0) would be colour 0 by the rule but is transparent, so 8 is expected; cell
            // (10, 3) is opaque and gives 19 mod 16 = 3.
            const bool transparent = x + y < 6 || (x >= 28 && y >= 28);
            ASSERT_EQ(picture[x][y], transparent ? 8 : (x + 3 * y) % 16) << x << "," << y;
        }
    }
}

// A 766-byte icon: stored number n at pixel (x, y) is (x + y) mod 16, no mask.
Bytes windowsIcon(const std::array<std::uint32_t, 16>& table) {
    Bytes ico(766, 0);
    ico[2] = 1, ico[4] = 1, ico[6] = 32, ico[7] = 32, ico[8] = 16;
    for (int n = 0; n < 16; ++n) {
        // Table values are written 0xRRGGBB, while the file stores blue, green, red and a fourth
        // byte left at zero.
        ico[62 + 4 * n] = table[n] & 0xFF;
        ico[63 + 4 * n] = table[n] >> 8 & 0xFF;
        ico[64 + 4 * n] = table[n] >> 16 & 0xFF;
    }
    // Rows are stored bottom up, so y = 0 goes to the last one, at 126 + 16 * 31 = 622. Each byte
    // packs two pixels, the left one in the high nibble.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; x += 2)
            ico[126 + 16 * (31 - y) + x / 2] =
                static_cast<std::uint8_t>(((x + y) % 16) << 4 | ((x + 1 + y) % 16));
    return ico;
}

TEST(IconFileRead, AWindowsIconInTheDesksOrderKeepsItsNumbersOthersTakeTheNearestColour) {
    struct Case {
        const char* what;
        std::array<std::uint32_t, 16> table;
        std::array<int, 16> expected; // desk colour of each stored number
    };
    // The first table has the desk's order, so its numbers stay although its shades differ. The
    // second has white at 7, which moves the greys and bright colours up by one: stored 9,
    // 0xAAAAAA, becomes desk colour 8. The third matches no palette exactly, so 0xF05A5A has to
    // find light red, 9, by nearness.
    const Case cases[] = {
        {"Windows palette, desk order",
         {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080, 0xC0C0C0,
          0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"ImageMagick's order, EGA shades",
         {0x000000, 0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xFFFFFF, 0x555555,
          0xAAAAAA, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF},
         {0, 1, 2, 3, 4, 5, 6, 15, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"colours of its own",
         {0xF05A5A, 0x0A0A0A, 0xFAFAF0, 0x5050F0, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
          0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000},
         {9, 0, 15, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ScratchDrive dir;
        dir.put("A.ICO", windowsIcon(c.table));
        IconPixels picture = filled(3);
        ASSERT_EQ(IconFile::read(dir.dos("A.ICO"), picture), Loaded) << c.what;
        // The stored number at a cell is (x + y) mod 16, which picks the expected colour: in the
        // second case cell (5, 4) holds 9 and must read as 8.
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                ASSERT_EQ(picture[x][y], c.expected[(x + y) % 16])
                    << c.what << " " << x << "," << y;
    }
}

} // namespace
