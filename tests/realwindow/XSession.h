#pragma once
// A private X server (Xvfb) for tests that need a real window system, and
// the X tools that drive it: xdotool for input, ImageMagick's import for
// screenshots, xprop for window properties. Every command runs under a
// bounded timeout; the server is killed (by its own process id) when the
// session ends.

#include "platform/host/SdlImages.h"
#include "support/ScratchDrive.h"

#include <filesystem>
#include <functional>
#include <string>

class XSession {
  public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts Xvfb with one screen of the given size. False, with why() set,
    // when it cannot start (not installed, no display number).
    bool start(int width, int height);
    const std::string& why() const { return why_; }
    // For failure messages: whether the server still runs, since something
    // outside the test may have ended it.
    std::string serverState() const;
    // The DISPLAY value, such as ":3".
    const std::string& display() const { return display_; }
    // The session's scratch folder, drive D: of the programs started with
    // drives() among their shell words.
    const std::filesystem::path& scratch() const { return scratch_; }
    std::string drives() const { return drive_.childEnvironment(); }

    // Runs a shell command with DISPLAY set, under a timeout of the given
    // seconds; true when it succeeded. output() returns what it printed.
    // The limits are generous: on a loaded machine, or in the sanitizer
    // build, the tools and the desk are many times slower than alone.
    bool run(const std::string& command, int seconds = 60) const;
    std::string output(const std::string& command, int seconds = 60) const;
    // Starts the shell command (the desk and what wraps it) in a process
    // group of its own, which the session kills when it ends, so that no
    // desk outlives its test, whatever state the test left it in.
    bool startGroup(const std::string& command);
    // The id of a mapped window of that exact title whose screenshot shows
    // what the condition asks for, or empty when none does within the
    // limit. The window is looked for afresh each time: a window may be
    // mapped and then replaced (an accelerated renderer makes the desk's
    // window anew), and only the one that shows the desk's picture counts.
    std::string shownWindow(const std::string& title,
                            const std::function<bool(const RgbImage&)>& shows,
                            int seconds = 120) const;
    // Asks again and again, a tenth of a second apart, until the condition
    // holds; false when it still does not after the limit.
    static bool eventually(const std::function<bool()>& holds, int seconds = 90);
    // xdotool's input: key names with a short delay between them; the
    // pointer to a point inside a window; the left button down or up.
    bool keys(const std::string& names) const;
    bool movePointer(const std::string& window, int x, int y) const;
    bool leftButton(bool down) const;
    // Asks a window to close as a window manager's close button does (the
    // WM_DELETE_WINDOW message); xdotool's windowclose destroys it instead.
    bool requestClose(const std::string& window) const;
    // Asks the window manager to maximise a window, as its title bar's
    // button does (the _NET_WM_STATE message).
    bool maximise(const std::string& window) const;
    // Takes a screenshot of a window into a PNG file and decodes it.
    bool capture(const std::string& window, const std::filesystem::path& png,
                 RgbImage& image) const;

  private:
    void stop();

    ScratchDrive drive_{ScratchDrive::ForChildren{}};
    const std::filesystem::path& scratch_ = drive_.root();
    std::string display_;
    std::string serverPid_;
    std::string groupId_;
    std::string why_;
};
