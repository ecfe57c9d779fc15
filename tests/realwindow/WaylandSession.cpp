/*
 * Runs a headless sway compositor in a scratch folder and drives a client inside it through shell
 * commands. start comes first, since it settles the user, the socket name in display_ and the
 * process group that later calls depend on. Commands for the session then go through asUser, which
 * sets up the session's environment, from script files written by run or startGroup. Answers,
 * screenshots and process ids come back as files in the scratch folder. stop ends the client's
 * group and then the compositor's.
 */
#include "WaylandSession.h"
#include "Eventually.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The plain user a test run as root makes for the compositor.
constexpr const char* plainUser = "tovandel-test";

// Strips trailing newlines and spaces only, so a pid file holding "123\n" gives "123", fit to
// paste into a kill command.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Quotes a path for the shell; the path must not contain a single quote itself.
std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

bool shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

} // namespace

WaylandSession::WaylandSession() : scratch_(makeScratchFolder()) {}

WaylandSession::~WaylandSession() {
    // The processes go first, so that they no longer write into the folder while it is removed.
    stop();
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

bool WaylandSession::start(int width, int height, const std::string& scale) {
    width_ = width;
    height_ = height;
    for (const char* tool : {"sway", "swaymsg", "wtype", "grim"})
        if (!shell(std::string("command -v ") + tool + " > /dev/null 2>&1")) {
            why_ = std::string(tool) + " is not installed (scripts/install-deps installs it)";
            return false;
        }
#ifndef TOVANDEL_VIRTUAL_POINTER
    why_ = "the virtual pointer was not built (no wayland-client library)";
    return false;
#endif
    if (geteuid() == 0) {
        // Sway refuses root: the session belongs to a plain user of its own.
        const std::string make = std::string("id -u ") + plainUser +
                                 " > /dev/null 2>&1 || useradd --system --no-create-home "
                                 "--shell /usr/sbin/nologin " +
                                 plainUser + " > /dev/null 2>&1";
        // useradd runs only when id does not know the user, so a later run reuses the account.
        if (!shell(make)) {
            why_ = "running as root, and no plain user for the compositor could be made";
            return false;
        }
        user_ = plainUser;
    }
    fs::permissions(scratch_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const fs::path runtime = scratch_ / "run";
    fs::create_directory(runtime);
    // The XDG rules want a runtime directory that only its owner can enter.
    fs::permissions(runtime, fs::perms::owner_all);
    std::ofstream(scratch_ / "sway.conf")
        << "output HEADLESS-1 resolution " << width << "x" << height << " scale " << scale
        << "\n"
        << "default_border none\n";
    // chown reaches only what exists by now, so this follows the creation of the runtime directory
    // and the configuration; scripts written later are handed over one by one.
    handOver(scratch_);
    const std::string prefix = user_.empty() ? "" : "runuser -u " + user_ + " -- ";
    // setsid first in its own command, so that $! is the new group's leader.
    const std::string command =
        "setsid " + prefix + "env -i HOME=" + quoted(scratch_) +
        " XDG_RUNTIME_DIR=" + quoted(runtime) +
        " WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman PATH=/usr/bin:/bin "
        "sway -c " +
        quoted(scratch_ / "sway.conf") + " > " + quoted(scratch_ / "sway.log") +
        " 2>&1 < /dev/null & echo $! > " + quoted(scratch_ / "sway.pid");
    // The line ends with the echo of $!, so success means only that the pid was written; whether
    // sway came up is found out below.
    if (!shell(command)) {
        why_ = "sway could not be started";
        return false;
    }
    swayGroup_ = trimmed(readWholeFile(scratch_ / "sway.pid"));
    eventually(
        [&] {
            // The directory holds a socket and its lock, for example wayland-1 and wayland-1.lock.
            // Skipping the .lock name leaves display_ as "wayland-1", and the wait ends once both
            // are there.
            for (const auto& entry : fs::directory_iterator(runtime))
                if (entry.path().filename().string().rfind("wayland-", 0) == 0 &&
                    entry.path().extension() != ".lock")
                    display_ = entry.path().filename().string();
            return !display_.empty() && fs::exists(runtime / (display_ + ".lock"));
        },
        60);
    // A socket name alone does not show that sway answers, so its own IPC is asked as well. asUser
    // looks up SWAYSOCK anew on each try, so a socket that appears late is still found.
    if (display_.empty() ||
        !eventually([&] { return run("swaymsg -t get_version > /dev/null", 10); }, 30)) {
        why_ = "sway did not start: " + readWholeFile(scratch_ / "sway.log");
        return false;
    }
    return true;
}

void WaylandSession::handOver(const fs::path& path) const {
    if (!user_.empty()) (void)shell("chown -R " + user_ + " " + quoted(path));
}

// Builds the line without running it. The command lands between single quotes, so it must hold
// none itself; callers pass only ". script". DISPLAY is removed, so a client cannot slip out to an
// X server beside the session unless its command sets one.
std::string WaylandSession::asUser(const std::string& command, int seconds) const {
    const fs::path runtime = scratch_ / "run";
    const std::string prefix = user_.empty() ? "" : "runuser -u " + user_ + " -- ";
    // In the sanitizer build the leak check stays off inside the compositor's
    // session: SDL loads its Wayland libraries at run time and unloads them
    // at the end, so what they keep cannot be told from ours, and a desk that
    // ends with a leak report ends with an error, which stops its wrapper.
    // The desk's own memory is checked in the X sessions of the same suite.
    return prefix + "env -u DISPLAY ASAN_OPTIONS=detect_leaks=0 HOME=" + quoted(scratch_) +
           " XDG_RUNTIME_DIR=" + quoted(runtime) + " WAYLAND_DISPLAY=" + display_ +
           " SWAYSOCK=$(ls " + quoted(runtime) + "/sway-ipc.* 2> /dev/null | head -n 1)" +
           " DBUS_SESSION_BUS_ADDRESS=disabled: timeout " + std::to_string(seconds) + " sh -c '" +
           command + "'";
}

// The command goes through a file because it may hold quotes of its own, as grim's path does,
// which would end those of asUser early. Each call overwrites the same file, so calls must not
// overlap. A command that outlasts the limit is ended by timeout and counts as failed.
bool WaylandSession::run(const std::string& command, int seconds) const {
    const fs::path script = scratch_ / "command.sh";
    std::ofstream(script) << command << "\n";
    handOver(script);
    return shell(asUser(". " + script.string(), seconds));
}

std::string WaylandSession::output(const std::string& command, int seconds) const {
    const fs::path out = scratch_ / "output.txt";
    // Without this, a command that never got to run would hand back the previous answer.
    fs::remove(out);
    run(command + " > " + quoted(out), seconds);
    return trimmed(readWholeFile(out));
}

// Returns as soon as the command is launched, so true says nothing about how it fares. Only one
// group id is kept: a second call would leave the first group out of reach of stop.
bool WaylandSession::startGroup(const std::string& command) {
    const fs::path script = scratch_ / "group.sh";
    std::ofstream(script) << command << "\n";
    handOver(script);
    const fs::path group = scratch_ / "group.id";
    const std::string line = "setsid " + asUser(". " + script.string(), 3600) +
                             " > /dev/null 2>&1 < /dev/null & echo $! > " + quoted(group);
    if (!shell(line)) return false;
    groupId_ = trimmed(readWholeFile(group));
    return !groupId_.empty();
}

std::string WaylandSession::xDisplay() const {
    // Sway hands its XWayland display to what it starts.
    const fs::path file = scratch_ / "xdisplay.txt";
    fs::remove(file);
    // The inner redirect is run by the process sway starts, the outer one only silences swaymsg.
    // That process may write after swaymsg has returned, hence the wait; with no display the
    // result stays empty.
    run("swaymsg exec \"printenv DISPLAY > " + file.string() + "\" > /dev/null");
    std::string display;
    eventually(
        [&] {
            display = trimmed(readWholeFile(file));
            return !display.empty();
        },
        20);
    return display;
}

// The arguments are split by the shell, so "-M alt -k h -m alt" reaches wtype as six words. True
// means wtype succeeded, not that the client has reacted.
bool WaylandSession::keys(const std::string& arguments) const {
    return run("wtype " + arguments);
}

bool WaylandSession::pointer(const std::string& steps) const {
#ifdef TOVANDEL_VIRTUAL_POINTER
    // The size given is the output's full resolution, such as 1400x1050, whatever its scale.
    return run(std::string(TOVANDEL_VIRTUAL_POINTER) + " " + std::to_string(width_) + "x" +
               std::to_string(height_) + " " + steps);
#else
    (void)steps;
    return false;
#endif
}

bool WaylandSession::capture(RgbImage& image) const {
    const fs::path png = scratch_ / "output.png";
    // An older picture must not be decoded as the new one when grim fails.
    fs::remove(png);
    if (!run("grim " + quoted(png))) return false;
    return SdlImages::decode(png.string(), image);
}

bool WaylandSession::shows(const std::function<bool(const RgbImage&)>& condition, RgbImage& shot,
                           const std::string& failedName) const {
    // The condition sees only pictures that were captured and decoded. On success, shot and
    // output.png both hold the one that met it.
    if (eventually([&] { return capture(shot) && condition(shot); })) return true;
    const char* dir = std::getenv("TOVANDEL_SCREENSHOTS");
    std::error_code ignored; // a picture for the reader only: the failure stands without it
    if (dir && *dir)
        fs::copy_file(scratch_ / "output.png", fs::path(dir) / failedName,
                      fs::copy_options::overwrite_existing, ignored);
    return false;
}

std::string WaylandSession::tree() const {
    return output("swaymsg -t get_tree");
}

// Clearing each id makes a second call do nothing, so the destructor may follow an explicit stop.
void WaylandSession::stop() {
    for (std::string* group : {&groupId_, &swayGroup_}) {
        if (group->empty()) continue;
        const std::string g = " -" + *group + " 2> /dev/null";
        (void)std::system(("kill -TERM" + g).c_str());
        // kill -0 sends no signal and only asks whether the group still exists. The group gets up
        // to 20 times 50 ms, about a second, to end by itself before the kill -9.
        for (int i = 0; i < 20 && std::system(("kill -0" + g).c_str()) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        (void)std::system(("kill -9" + g).c_str());
        group->clear();
    }
}
