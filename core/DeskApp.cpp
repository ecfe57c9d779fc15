#include "core/DeskApp.h"

#include "core/CommandLine.h"
#include "core/DeskState.h"
#include "core/StartUp.h"
#include "icons/IconBuffer.h"
#include "platform/bios/Bios.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/Host.h"
#include "ui/GraphicsScreen.h"
#include "ui/InputManager.h"

// The one object whose construction is the desk's run. Everything it reaches
// is constant-initialised or behind a function-local static.
static DeskApp deskApp;

DeskApp::DeskApp() {
    runDesk();
}

void DeskApp::runDesk() {
    Host::install(); // the machine is switched on
    StartUp::installCriticalErrorHandler();
    const CommandLine commandLine(Host::arguments());
    StartUp::evaluateCommandLine(commandLine);
    StartUp::enterProgramDirectory(Dos::programPath());
    StartUp::deleteLaunchFile();
    startGraphics();
    StartUp::clearClipboard();
    StartUp::readConfiguration();
    StartUp::ensureRootPage();
    IconBuffer::fill(paintColour());
    StartUp::logReturn(commandLine);
    StartUp::probeLockedDesk();
    buildRootWindow();
    rebuildLevels(commandLine);
    drawTopWindow();
    BlankerWatch watch;
    InputManager& input = createInputManager(watch);
    StartUp::checkMultitasker();
    mainLoop(input, watch);
}

// Step 5: sets displayOption and pageCapacity, or ends the program with status 1.
// The screen stays for the whole run; every exit leaves graphics itself.
void DeskApp::startGraphics() {
    static GraphicsScreen* screen = new GraphicsScreen(Host::arguments());
    (void)screen;
}

// Step 12. PENDING (DeskWindow): create the level-0 desk window with
// deskSettings().backgroundColor, fill pattern 1 and levelTitle[0], then
// focusControl(lockedMode empty ? 4 : 2).
void DeskApp::buildRootWindow() {}

// Step 13. The saved levels are read now; PENDING (DeskWindow): per level k,
// a desk window with levelTitle[k] and focusControl(lockedMode empty ? 2 : 1).
void DeskApp::rebuildLevels(const CommandLine& commandLine) {
    if (!commandLine.returnForm()) return;
    const int levels = StartUp::restoreLevels(commandLine.levelCount());
    for (int k = 1; k <= levels; ++k)
        deskState().currentLevel = static_cast<std::int16_t>(k);
}

// Step 14: the top window drawn whole, its focus mark off while drawing.
// PENDING (DeskWindow): focused()->showFocus(0); draw(); focused()->showFocus(1).
void DeskApp::drawTopWindow() {}

// Step 15.
InputManager& DeskApp::createInputManager(BlankerWatch& watch) {
    static InputManager* input = new InputManager();
    watch.blankerOn = deskSettings().blankerOn;
    watch.blankDelay = blankDelay();
    return *input;
}

void DeskApp::mainLoop(InputManager& input, BlankerWatch& watch) {
    for (;;) {
        const int moved = input.pollMouse();
        // PENDING (DeskWindow): without a window on top keys reach nobody;
        // until the desk window exists, Esc stops the desk as STOP would.
        const int keyed = topWindow() ? input.pollKeyboard() : pollEscapeOnly();
        driveBlanker(input, watch, moved || keyed);
        if (deskState().desqviewPresent) Dos::releaseTimeSlice();
    }
}

// The option dialogs change blankerOn and blankDelay while the loop runs;
// a change starts the idle time afresh.
void DeskApp::driveBlanker(InputManager& input, BlankerWatch& watch, bool active) {
    const std::int16_t on = deskSettings().blankerOn;
    const std::int32_t delay = blankDelay();
    if (on == 1 && delay != 0) {
        if (on != watch.blankerOn || delay != watch.blankDelay)
            input.resetIdle();
        else if (!active && input.idleExpired())
            input.blankTick();
    }
    watch.blankerOn = on;
    watch.blankDelay = delay;
}

int DeskApp::pollEscapeOnly() {
    if (!Bios::keyWaiting()) return 0;
    if ((Bios::readKey() & 0xFF) == 27) {
        Graphics::close();
        Dos::exit(0);
    }
    return 1;
}
