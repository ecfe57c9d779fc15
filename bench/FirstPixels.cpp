// first_pixels COMMAND...: starts the command and times it to the first
// pixels it changes on the screen of the X server, by polling the middle
// of the screen and its top left corner (where a window without a window
// manager lands) until they differ from how they were before the start.
// Prints the seconds on standard output, then ends the command (SIGTERM);
// the command's own output goes nowhere.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Area {
    int x, y, w, h;
};

std::string pixelsOf(Display* display, Window root, const Area& a) {
    XImage* image = XGetImage(display, root, a.x, a.y, a.w, a.h, AllPlanes, ZPixmap);
    if (!image) return {};
    std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) * a.h);
    XDestroyImage(image);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_pixels COMMAND...\n");
        return 2;
    }
    // Right after the last client left, Xvfb resets and refuses a moment:
    // then try again. Held open while the command runs, the connection
    // keeps the server from resetting under it.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 50 && !display; ++attempt)
        if (!(display = XOpenDisplay(nullptr))) usleep(20000);
    if (!display) {
        std::fprintf(stderr, "first_pixels: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const int w = DisplayWidth(display, screen), h = DisplayHeight(display, screen);
    const std::vector<Area> areas = {{w / 2 - 100, h / 2 - 50, 200, 100}, {0, 0, 64, 64}};
    std::vector<std::string> before;
    for (const Area& a : areas)
        before.push_back(pixelsOf(display, root, a));
    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        // Only the time goes to standard output.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double shown = -1;
    while (shown < 0 && now() - start < 20) {
        for (std::size_t i = 0; i < areas.size() && shown < 0; ++i)
            if (pixelsOf(display, root, areas[i]) != before[i]) shown = now() - start;
        if (shown < 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) break; // ended without a picture
            usleep(200);
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (shown < 0) {
        std::fprintf(stderr, "first_pixels: %s changed no pixel\n", argv[1]);
        return 1;
    }
    std::printf("%.6f\n", shown);
    return 0;
}
