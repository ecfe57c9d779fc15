// The floor of a first frame under X: map a 640 x 480 window, wait until
// the server shows it, put one 640 x 480 image into it, wait until the
// server has drawn it, and exit. No toolkit can do less.
//
// Usage: xlib_floor [stay]: stay keeps the window shown until the program
// is ended (SIGTERM), for first_pixels to see it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const bool stay = argc > 1 && std::strcmp(argv[1], "stay") == 0;
    // Now and then (a few runs in a hundred, right after another client
    // left) Xvfb resets the connection at once: then the floor tries again,
    // saying so on standard error.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 20 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display) std::fprintf(stderr, "xlib_floor: no display (%s)\n", std::strerror(errno));
    }
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    // No background: the server paints nothing of its own, so the first
    // pixels that change are the image's, as with SDL's windows.
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    const Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0, 640, 480, 0,
                                        CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap,
                                        &attributes);
    XSelectInput(display, window, ExposureMask | StructureNotifyMask);
    XMapWindow(display, window);
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != Expose);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    std::vector<std::uint32_t> pixels(640 * 480, 0x0000A8A8u);
    XImage* image = XCreateImage(display, visual, depth, ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels.data()), 640, 480, 32, 0);
    if (!image) {
        std::fprintf(stderr, "xlib_floor: no image of depth %d\n", depth);
        return 1;
    }
    XPutImage(display, window, DefaultGC(display, screen), image, 0, 0, 0, 0, 640, 480);
    XSync(display, False);
    image->data = nullptr; // the vector owns the pixels
    XDestroyImage(image);
    while (stay)
        pause();
    XCloseDisplay(display);
    return 0;
}
