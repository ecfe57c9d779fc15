#pragma once
// The desk program. Its whole run takes place in the constructor of the one
// global DeskApp, during static initialisation; main() does nothing. The run
// never returns: every way out is an explicit exit (a launch, STOP, or a
// fatal error). It owns the machines the platform layers stand in for, and
// the desk's state and session for the run, and hands them down to every
// window it makes.

#include <cstdint>

#include "core/DeskState.h"
#include "desk/DeskSession.h"
#include "iconfile/IconPictures.h"
#include "icons/ChooserListing.h"
#include "platform/bios/BiosMachine.h"
#include "platform/dos/DosMachine.h"
#include "platform/graphics/GraphicsMachine.h"
#include "platform/host/HostMachine.h"
#include "platform/mouse/MouseMachine.h"
#include "platform/pcx/PcxMachine.h"
#include "ui/WindowStack.h"

class CommandLine;
class InputManager;

class DeskApp {
  public:
    DeskApp();
    DeskApp(const DeskApp&) = delete;
    DeskApp& operator=(const DeskApp&) = delete;

  private:
    // What the main loop compares from one pass to the next.
    struct BlankerWatch {
        std::int16_t blankerOn = 0;
        std::int32_t blankDelay = 0;
    };

    [[noreturn]] void runDesk();
    void startGraphics();
    void buildRootWindow();
    void rebuildLevels(const CommandLine& commandLine);
    static void drawTopWindow();
    InputManager& createInputManager(BlankerWatch& watch);
    [[noreturn]] void mainLoop(InputManager& input, BlankerWatch& watch);
    void driveBlanker(InputManager& input, BlankerWatch& watch, bool active);
    std::int32_t ticksUntilWork(InputManager& input) const;
    // The machines the run stands on, made before anything else of it.
    BiosMachine bios_;
    DosMachine dos_;
    GraphicsMachine graphics_;
    MouseMachine mouse_;
    HostMachine host_;
    PcxMachine pcx_;
    IconPictures iconPictures_;
    ChooserListing chooserListing_;
    WindowStack windows_;
    DeskState state_;
    DeskSession session_;
};
