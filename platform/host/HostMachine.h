#pragma once
// The host's own state for the whole run: the driver chosen at switch-on
// (a window or a script), whether the video is up, and what each part of
// the host keeps: the window, the input between pumps, the game pads, the
// speaker, the script and the desktop's habits. The program's top makes the
// one host of a run (a member of the desk's DeskApp, the showcase's main, a
// test program's main, a test's own); while it lives it is the one the host's
// calls (Host::..., HostWindow::..., ...) act on, and its end hands them back
// to the host it replaced, if any. It closes nothing of SDL's: the program's
// end does.

#include "platform/host/HostDriver.h"
#include "platform/machine/InstalledMachine.h"

#include <memory>

struct DesktopHabitsState;
struct GamePadState;
struct HostInputState;
struct HostSoundState;
struct HostWindowState;
struct ScriptRunnerState;

class HostMachine : public InstalledMachine<HostMachine> {
  public:
    HostMachine();
    ~HostMachine();

    std::unique_ptr<HostDriver> driver;
    bool video = false;
    bool windowFailed = false;
    bool settled = false; // what waits for the first frame is done

    HostWindowState& window() { return *window_; }
    HostInputState& input() { return *input_; }
    GamePadState& pads() { return *pads_; }
    HostSoundState& sound() { return *sound_; }
    ScriptRunnerState& runner() { return *runner_; }
    DesktopHabitsState& habits() { return *habits_; }

  private:
    std::unique_ptr<HostWindowState> window_;
    std::unique_ptr<HostInputState> input_;
    std::unique_ptr<GamePadState> pads_;
    std::unique_ptr<HostSoundState> sound_;
    std::unique_ptr<ScriptRunnerState> runner_;
    std::unique_ptr<DesktopHabitsState> habits_;
};
