#include "platform/host/Host.h"

#include "platform/bios/Clock.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/GamePad.h"
#include "platform/host/HostInput.h"
#include "platform/host/HostMachine.h"
#include "platform/host/HostSound.h"
#include "platform/host/HostWindow.h"
#include "platform/host/SdlImages.h"
#include "platform/host/ScriptedHost.h"
#include "platform/host/WaylandKeymapGuard.h"
#include "platform/host/WindowHost.h"
#include "platform/mouse/MouseDevice.h"
#include "platform/os/HostOs.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {
constexpr double msPerTick = 1000.0 / 18.2065;

// The host the program's top made.
HostMachine& state() {
    return HostMachine::installed();
}

const char* setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

void followWindow() {
    HostMachine& s = state();
    if (s.windowFailed || HostWindow::follow()) return;
    s.windowFailed = true;
    if (!s.driver->needsWindow()) return;
    std::fprintf(stderr, "Tovandel: cannot open a window: %s\n", SDL_GetError());
    Dos::exit(1);
}

void startPads() {
    // Without the game-controller layer the keyboard and mouse still serve.
    if (state().video && !GamePad::start())
        std::fprintf(stderr, "Tovandel: no game pads: %s\n", SDL_GetError());
}

// Once the first frame is shown (or there is no video to show one): the
// system's pointer hidden, the game controllers (a scan of the machine's
// input devices) and what the driver keeps for then. Input is read after it, so it applies to every
// event the user can have made.
void settle() {
    HostMachine& s = state();
    if (s.settled || (s.video && !s.windowFailed && !HostWindow::shownOnce())) return;
    s.settled = true;
    if (s.video) HostWindow::hideSystemPointer();
    if (s.driver->padsAfterFirstFrame()) startPads();
    s.driver->afterFirstFrame();
}

void pump() {
    followWindow();
    // A new window's first frame does not wait for its first events (its
    // mapping and focus, which SDL answers with a dozen round trips to the
    // window system to learn the keyboard's state).
    HostWindow::presentIfNew();
    settle();
    state().driver->beforeInput();
    HostInput::pollEvents(state().driver->nowMs());
    HostWindow::presentIfDue();
    settle();
}

int msUntilNextTick() {
    double now = static_cast<double>(SDL_GetTicks64());
    double next = (std::floor(now / msPerTick) + 1) * msPerTick;
    return std::max(1, static_cast<int>(std::ceil(next - now)));
}

// How long the program may sleep: until its deadline, or with none until
// input comes; -1 for no limit.
int msUntilDeadline() {
    const std::int32_t ticks = PlatformHooks::takeDeadline();
    if (ticks == PlatformHooks::noDeadline) return -1;
    const int first = msUntilNextTick();
    if (ticks <= 1) return first;
    return first + static_cast<int>(std::ceil((ticks - 1) * msPerTick));
}

// The time slice: wait for the next event or the program's next deadline,
// whichever comes first, so that an idle desk takes no processor time.
void wait() {
    HostWindow::presentIfDue();
    settle();
    HostInput::passEnded();
    int timeout = msUntilDeadline();
    if (!state().driver->passEnded()) return;
    // A held pad direction wakes the host for its next repeat.
    const int repeat = GamePad::msUntilRepeat(state().driver->nowMs());
    if (repeat >= 0) timeout = timeout < 0 ? std::max(repeat, 1) : std::min(timeout, std::max(repeat, 1));
    if (!HostInput::drained() || !state().video) return;
    const int frame = HostWindow::msUntilPresent();
    if (frame >= 0)
        timeout = timeout < 0 ? std::max(frame, 1) : std::min(timeout, std::max(frame, 1));
    if (timeout < 0)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, timeout);
    HostWindow::presentIfDue();
}

void tones(const Tone* list, int count) {
    HostSound::play(list, count);
}

void readAdapter() {
    const char* adapter = setting("TOVANDEL_ADAPTER");
    if (!adapter) return;
    std::string a(adapter);
    for (char& c : a)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (a == "EGA")
        Graphics::setAdapter(Adapter::Ega);
    else if (a == "VGA")
        Graphics::setAdapter(Adapter::Vga);
    else
        std::fprintf(stderr, "Tovandel: TOVANDEL_ADAPTER must be EGA or VGA, not %s\n", adapter);
}

// TOVANDEL_CLOCK=SECONDS: the calendar time at start. False when malformed.
bool readClock(bool& given, std::int64_t& seconds) {
    const char* text = setting("TOVANDEL_CLOCK");
    given = text != nullptr;
    if (!given) return true;
    const char* end = text + std::char_traits<char>::length(text);
    auto [ptr, ec] = std::from_chars(text, end, seconds);
    return ec == std::errc() && ptr == end && seconds >= 0;
}

// A display nobody sees: SDL falls back to one when it cannot reach the real
// display, and the desk would then run where no one can use it, forever.
bool unseen(const char* driver) {
    return driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
}

// Without a driver asked for, only a display someone sees will do. One that
// is still coming up (the desk started with the session, a loaded machine)
// gets a few tries over two seconds before the desk gives up.
bool initVideo(bool asked) {
    constexpr int tries = 20;
    for (int attempt = 1;; ++attempt) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        if (asked || !unseen(SDL_GetCurrentVideoDriver())) return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (attempt == tries) break;
        SDL_Delay(100);
    }
    SDL_SetError("the display cannot be reached");
    return false;
}

void startVideo() {
    HostMachine& s = state();
    const char* driver = s.driver->videoDriver();
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // In a Wayland session the window is the compositor's own, not one of
    // its X server beside it: sharp at every scale, full screen the
    // session's way. X11 stays the fallback, and SDL_VIDEODRIVER=x11 still
    // asks for it.
    else if (setting("WAYLAND_DISPLAY") && !setting("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    // Closing the window is a request the program answers, not a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    s.video = initVideo(driver != nullptr || std::getenv("SDL_VIDEODRIVER") != nullptr);
    // Without a display the desk would run where nobody can use it, and the
    // wrapper would wait on it for ever: start-up then fails as on a machine
    // without a graphics card, and the desk ends.
    if (!s.video) {
        std::fprintf(stderr, "Tovandel: no display: %s\n", SDL_GetError());
        Graphics::setAdapter(Adapter::None);
    }
    MouseDevice::setInstalled(s.video);
    // SDL's Wayland keyboard code needs the guard around libxkbcommon's
    // look-up of a key's symbols (see WaylandKeymapGuard.h).
    const char* running = s.video ? SDL_GetCurrentVideoDriver() : nullptr;
    if (running && std::string(running) == "wayland" && !WaylandKeymapGuard::present())
        std::fprintf(stderr, "Tovandel: libxkbcommon's key look-up was not found\n");
    if (!s.driver->padsAfterFirstFrame()) startPads();
    // A real keyboard types in its user's layout; a script types on the key
    // table, the same for every machine.
    if (s.video && s.driver->typesText())
        SDL_StartTextInput();
    else if (s.video)
        SDL_StopTextInput();
}

// The one place that tells the two hosts apart.
std::unique_ptr<HostDriver> chooseDriver() {
    const char* script = setting("TOVANDEL_SCRIPT");
    if (!script) return std::make_unique<WindowHost>();
    std::error_code error;
    std::string startDirectory = std::filesystem::current_path(error).string();
    const char* window = setting("TOVANDEL_SCRIPT_WINDOW");
    return std::make_unique<ScriptedHost>(script, startDirectory,
                                          window && std::string(window) == "1");
}
} // namespace

void Host::install() {
    HostMachine& s = state();
    if (s.driver) return;
    s.driver = chooseDriver();
    // The screen memory is there from the moment the machine is switched
    // on: mapped in one go, it costs far less than page by page as the
    // first frame is drawn.
    HostOs::mapNow(const_cast<std::uint8_t*>(Graphics::pixels()),
                   static_cast<std::size_t>(Graphics::width()) * Graphics::height());
    readAdapter();
    startVideo();
    bool clockGiven = false;
    std::int64_t clockSeconds = 0;
    const bool clockValid = readClock(clockGiven, clockSeconds);
    s.driver->start(s.video, clockGiven, clockValid, clockSeconds);
    PlatformHooks::setPump(pump);
    PlatformHooks::setWait(wait);
    PlatformHooks::setTones(tones);
    SdlImages::useForIcons();
    PlatformHooks::setLeave([] {
        Graphics::close();
        HostWindow::close();
    });
}

const std::vector<std::string>& Host::arguments() {
    static const std::vector<std::string> args = [] {
        std::vector<std::string> out;
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t end = all.find('\0', start);
            if (end == std::string::npos) end = all.size();
            out.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }();
    return args;
}

bool Host::saveScreenshot(const std::string& hostPath) {
    if (!Graphics::isOpen()) return false;
    RgbImage image;
    image.width = Graphics::width();
    image.height = Graphics::height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    std::uint32_t colours[16];
    for (int c = 0; c < 16; ++c)
        colours[c] = Graphics::rgbOf(c);
    const std::uint8_t* pixels = Graphics::pixels();
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = colours[pixels[i] & 15];
    return SdlImages::savePng(hostPath, image);
}
