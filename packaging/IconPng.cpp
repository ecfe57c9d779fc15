// Writes Tovandel's icon as a PNG file for the desktop's program menus.
// Usage: tovandel_icon FILE.png

#include "platform/host/WindowIcon.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovandel_icon FILE.png\n");
        return 2;
    }
    if (!WindowIcon::savePng(argv[1])) {
        std::fprintf(stderr, "tovandel_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
