#include "XSession.h"
#include "Eventually.h"
#include "support/WholeFile.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

} // namespace

XSession::XSession() = default;

// The scratch folder goes with its drive, once the server is gone.
XSession::~XSession() {
    stop();
}

bool XSession::start(int width, int height) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) {
        why_ = "Xvfb is not installed (apt-get install xvfb)";
        return false;
    }
    // -displayfd: the server picks a free display number and writes it to
    // file descriptor 3 once it accepts clients.
    const fs::path number = scratch_ / "display";
    const std::string command = "Xvfb -displayfd 3 -screen 0 " + std::to_string(width) + "x" +
                                std::to_string(height) + "x24 -nolisten tcp 3> " + quoted(number) +
                                " > " + quoted(scratch_ / "xvfb.log") + " 2>&1 & echo $! > " +
                                quoted(scratch_ / "xvfb.pid");
    if (std::system(command.c_str()) != 0) {
        why_ = "Xvfb could not be started";
        return false;
    }
    serverPid_ = trimmed(readWholeFile(scratch_ / "xvfb.pid"));
    // The number ends with a newline once it is whole.
    eventually(
        [&] {
            const std::string n = readWholeFile(number);
            if (!n.empty() && n.back() == '\n') display_ = ":" + trimmed(n);
            return !display_.empty();
        },
        60);
    if (display_.empty()) {
        why_ = "Xvfb did not start: " + readWholeFile(scratch_ / "xvfb.log");
        stop();
        return false;
    }
    return true;
}

std::string XSession::serverState() const {
    const std::string alive = "kill -0 " + serverPid_ + " 2> /dev/null";
    if (serverPid_.empty() || std::system(alive.c_str()) != 0) return "the X server has gone";
    // Which windows of the desk's title exist, and which of them are mapped.
    const std::string all = output("xdotool search --name '^Tovandel$' | tr '\\n' ' '", 30);
    const std::string shown =
        output("xdotool search --onlyvisible --name '^Tovandel$' | tr '\\n' ' '", 30);
    return "the X server runs; windows titled Tovandel: [" + all + "], mapped: [" + shown + "]";
}

void XSession::stop() {
    if (!groupId_.empty()) {
        // A request to end first, as a closing session sends, so that the
        // wrapper removes its state file; what still runs after a second is
        // killed. (The dash before the group takes no --.)
        const std::string group = " -" + groupId_ + " 2> /dev/null";
        (void)std::system(("kill -TERM" + group).c_str());
        for (int i = 0; i < 20 && std::system(("kill -0" + group).c_str()) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        (void)std::system(("kill -9" + group).c_str());
        groupId_.clear();
    }
    if (serverPid_.empty()) return;
    const std::string kill = "kill " + serverPid_ + " 2> /dev/null";
    (void)std::system(kill.c_str());
    serverPid_.clear();
}

bool XSession::run(const std::string& command, int seconds) const {
    const fs::path script = scratch_ / "command.sh";
    std::ofstream(script) << command << "\n";
    // The private server has no message bus beside it. Left to look for
    // one, the D-Bus library the window layer links forks and runs
    // dbus-launch while the desk waits, before its window opens; under
    // load that failed search sometimes leaves a block of the library's
    // behind whose stack the leak checker cannot trace back to it.
    const std::string line = "DISPLAY=" + display_ +
                             " DBUS_SESSION_BUS_ADDRESS=disabled: timeout " +
                             std::to_string(seconds) + " sh " + quoted(script);
    return std::system(line.c_str()) == 0;
}

std::string XSession::output(const std::string& command, int seconds) const {
    const fs::path out = scratch_ / "output.txt";
    fs::remove(out);
    run(command + " > " + quoted(out), seconds);
    return trimmed(readWholeFile(out));
}

bool XSession::startGroup(const std::string& command) {
    const fs::path script = scratch_ / "group.sh";
    std::ofstream(script) << command << "\n";
    const fs::path group = scratch_ / "group.id";
    if (!run("setsid sh " + quoted(script) + " > /dev/null 2>&1 < /dev/null & echo $! > " +
             quoted(group)))
        return false;
    groupId_ = trimmed(readWholeFile(group));
    return !groupId_.empty();
}

std::string XSession::shownWindow(const std::string& title,
                                  const std::function<bool(const RgbImage&)>& shows,
                                  int seconds) const {
    std::string id;
    RgbImage image;
    const bool found = eventually(
        [&] {
            id = output("xdotool search --onlyvisible --name '^" + title + "$' | head -n 1", 30);
            return !id.empty() && capture(id, scratch_ / "window.png", image) && shows(image);
        },
        seconds);
    return found ? id : std::string();
}

bool XSession::eventually(const std::function<bool()>& holds, int seconds) {
    return ::eventually(holds, seconds);
}

bool XSession::capture(const std::string& window, const fs::path& png, RgbImage& image) const {
    fs::remove(png);
    if (!run("import -window " + window + " " + quoted(png))) return false;
    return SdlImages::decode(png.string(), image);
}

bool XSession::keys(const std::string& names) const {
    return run("xdotool key --delay 60 " + names);
}

bool XSession::movePointer(const std::string& window, int x, int y) const {
    return run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
               std::to_string(y));
}

bool XSession::leftButton(bool down) const {
    return run(std::string("xdotool ") + (down ? "mousedown 1" : "mouseup 1"));
}

bool XSession::requestClose(const std::string& window) const {
    Display* display = XOpenDisplay(display_.c_str());
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

bool XSession::maximise(const std::string& window) const {
    Display* display = XOpenDisplay(display_.c_str());
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // add
    event.xclient.data.l[1] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] =
        static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1; // from an application
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}
