#pragma once
// A private Wayland compositor (sway, headless) for tests that need a real
// Wayland session, and the tools that drive it: wtype for keys, a virtual
// pointer for the mouse, grim for screenshots, swaymsg for the window tree.
// Sway refuses to run as root: a test run as root makes a plain user for it
// (and runs the desk as that user too). The compositor is ended (by its own
// process group) when the session ends.

#include "platform/host/SdlImages.h"

#include <filesystem>
#include <functional>
#include <string>

class WaylandSession {
  public:
    WaylandSession();
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    // Starts the compositor with one output of the given size in pixels,
    // shown at the given scale (2 for a high-density screen, 1.5 for a
    // fractional one). False, with why() set, when it cannot (sway or a tool
    // missing, no plain user).
    bool start(int width, int height, const std::string& scale = "1");
    const std::string& why() const { return why_; }
    const std::filesystem::path& scratch() const { return scratch_; }
    // The X display of the session's XWayland, for X11 programs in it.
    std::string xDisplay() const;

    // Runs a shell command as the session's user inside the session, under a
    // timeout; true when it succeeded. output() returns what it printed.
    bool run(const std::string& command, int seconds = 60) const;
    std::string output(const std::string& command, int seconds = 60) const;
    // Starts the shell command in a process group of its own, ended with
    // the session.
    bool startGroup(const std::string& command);
    // Hands a file or folder the test made over to the session's user.
    void handOver(const std::filesystem::path& path) const;

    // wtype's keys: "-M alt -k Return -m alt" and the like.
    bool keys(const std::string& arguments) const;
    // The virtual pointer's steps: "move 200 100 click 1 sleep 150 click 1".
    bool pointer(const std::string& steps) const;
    // A screenshot of the whole output.
    bool capture(RgbImage& image) const;
    // Takes screenshots into shot until one meets the condition; when none
    // does within a minute, the last one is kept under failedName where
    // TOVANDEL_SCREENSHOTS names a directory, for the failure's reader.
    bool shows(const std::function<bool(const RgbImage&)>& condition, RgbImage& shot,
               const std::string& failedName) const;
    // The compositor's window tree, as JSON.
    std::string tree() const;

  private:
    void stop();
    std::string asUser(const std::string& command, int seconds) const;

    std::filesystem::path scratch_;
    std::string user_;    // empty: the test's own user
    std::string display_; // the Wayland socket's name
    std::string groupId_;
    std::string swayGroup_;
    std::string why_;
    int width_ = 0, height_ = 0;
};
