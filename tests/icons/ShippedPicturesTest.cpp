/*
 * Compares the built picture files with the text sources they come from, pixel by pixel. Toolbar
 * pictures must carry 0 in their third byte and be answered with Reserved; the demo icons carry 3
 * there and must load. Sources are read row by row, while the pixels of an icon are indexed column
 * first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "iconfile/IconFile.h"
#include "platform/dos/Dos.h"
#include "support/IconBytes.h"
#include "support/WholeFile.h"

namespace {

// The readable source of a shipped picture: its 32 picture lines.
std::vector<std::string> sourceLines(const std::string& path) {
    // A source that cannot be opened gives an empty list, which the callers' check for 32 lines
    // turns into a failure before any pixel is looked up.
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.empty() || line[0] != '#') lines.push_back(line);
    return lines;
}

int sourceColour(const std::vector<std::string>& lines, int x, int y) {
    // Rows come first here, so x and y swap places. A dot is colour 8 and any other character one
    // hexadecimal digit, C being 12; at() and stoi throw on a short line or a character that is no
    // digit.
    const char c = lines.at(y).at(x);
    return c == '.' ? 8 : std::stoi(std::string(1, c), nullptr, 16);
}

// The toolbar pictures are reserved files that the painter refuses, and each
// holds the picture of its source, column by column.
TEST(ShippedPictures, ToolbarPicturesAreReservedCopiesOfTheirSource) {
    Dos::configureDrives("");
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "TB-" + std::to_string(n);
        const std::string built = std::string(TOVANDEL_BIN_DIR) + "/" + name + ".TBI";
        const Bytes file = readFileBytes(built);
        ASSERT_EQ(file.size(), 515u) << name;
        EXPECT_EQ(file[0], 31);
        EXPECT_EQ(file[1], 31);
        EXPECT_EQ(file[2], 0) << name;
        const auto lines = sourceLines(TOVANDEL_SOURCE_DIR "/data/toolbar/" + name + ".txt");
        ASSERT_EQ(lines.size(), 32u) << name;
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                ASSERT_EQ(storedPixel(file, x, y), sourceColour(lines, x, y)) << name;

        IconPixels pixels{};
        // Only the answer is checked; the pixels were compared above from the raw bytes.
        EXPECT_EQ(IconFile::read(Dos::dosPathOf(built), pixels), Reserved) << name;
    }
}

TEST(ShippedPictures, DemoIconsLoadAsCurrentIconFiles) {
    Dos::configureDrives("");
    for (const char* name : {"SHELL", "TOP", "TEXT", "FOLDER", "CALC", "CLOCK", "SETTINGS",
                             "NOTEPAD", "GLOBE", "DISK"}) {
        const std::string built = std::string(TOVANDEL_BIN_DIR) + "/icons/" + name + ".ICN";
        EXPECT_EQ(readFileBytes(built)[2], 3) << name;
        IconPixels pixels{};
        ASSERT_EQ(IconFile::read(Dos::dosPathOf(built), pixels), Loaded) << name;
        const auto lines =
            sourceLines(TOVANDEL_SOURCE_DIR "/data/icons/" + std::string(name) + ".txt");
        ASSERT_EQ(lines.size(), 32u) << name;
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                ASSERT_EQ(pixels[x][y], sourceColour(lines, x, y)) << name << " " << x << "," << y;
    }
}

} // namespace
