#include "platform/mouse/MousePointer.h"

namespace {
// '#' outline (black), '.' fill (white), ' ' clear: the classic arrow with
// its tip at the top left corner.
constexpr const char* arrow[MousePointer::height] = {
    "#          ", //
    "##         ", //
    "#.#        ", //
    "#..#       ", //
    "#...#      ", //
    "#....#     ", //
    "#.....#    ", //
    "#......#   ", //
    "#.......#  ", //
    "#........# ", //
    "#.....#####", //
    "#..#..#    ", //
    "#.# #..#   ", //
    "##  #..#   ", //
    "     #..#  ", //
    "     ####  ", //
};
} // namespace

MousePointer::Pixel MousePointer::at(int column, int row) {
    if (column < 0 || column >= width || row < 0 || row >= height) return Pixel::Clear;
    switch (arrow[row][column]) {
    case '#':
        return Pixel::Outline;
    case '.':
        return Pixel::Fill;
    default:
        return Pixel::Clear;
    }
}
