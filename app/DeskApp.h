#pragma once
// The desk program. Its whole run takes place in the constructor of the one
// global DeskApp, during static initialisation; main() does nothing. The run
// never returns: every way out is an explicit exit (a launch, STOP, or a
// fatal error).

#include <cstdint>

class CommandLine;
class InputManager;

class DeskApp {
  public:
    DeskApp();

  private:
    // What the main loop compares from one pass to the next.
    struct BlankerWatch {
        std::int16_t blankerOn = 0;
        std::int32_t blankDelay = 0;
    };

    [[noreturn]] static void runDesk();
    static void startGraphics();
    static void buildRootWindow();
    static void rebuildLevels(const CommandLine& commandLine);
    static void drawTopWindow();
    static InputManager& createInputManager(BlankerWatch& watch);
    [[noreturn]] static void mainLoop(InputManager& input, BlankerWatch& watch);
    static void driveBlanker(InputManager& input, BlankerWatch& watch, bool active);
    static std::int32_t ticksUntilWork(InputManager& input);
};
