/*
 * Turns picture text into a 32 by 32 array of colour numbers, checking each line as it is read.
 * Pixels are stored at once, so a failed parse can leave the array partly filled.
 */
#include "tools/tbigen/PictureText.h"

int PictureText::colourOf(char c) {
    if (c == '.') return 8;
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int PictureText::parse(std::istream& in, IconPixels& pixels, std::string& error) {
    std::string line;
    int y = 0;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Remarks count here too, so the number in a message matches the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '#') continue;
        // With 32 rows read, even an empty further line is refused; only remarks may follow.
        if (y == 32 || line.size() != 32) {
            error = "line " + std::to_string(lineNumber) + ": want 32 lines of 32 pixels";
            return 0;
        }
        for (int x = 0; x < 32; ++x) {
            const int colour = colourOf(line[x]);
            if (colour < 0) {
                error =
                    "line " + std::to_string(lineNumber) + ": '" + line[x] + "' is not a colour";
                return 0;
            }
            pixels[x][y] = static_cast<std::int16_t>(colour);
        }
        ++y;
    }
    if (y != 32) {
        error = "only " + std::to_string(y) + " picture lines";
        return 0;
    }
    return 1;
}
