#include "app/DeskApp.h"

#include "core/CommandLine.h"
#include "core/DeskState.h"
#include "core/StartUp.h"
#include "desk/DeskSession.h"
#include "desk/Launch.h"
#include "deskfile/DeskLeftovers.h"
#include "dialogs/DeskWindow.h"
#include "iconfile/IconPixels.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/Host.h"
#include "ui/GraphicsScreen.h"
#include "ui/ImageMemory.h"
#include "ui/InputManager.h"
#include "ui/View.h"
#include "ui/WindowStack.h"

// The one object whose construction is the desk's run. The machines it runs
// on and the desk's state are its members, made before the run; the rest it
// reaches is constant-initialised or a cache behind a function-local static.
static DeskApp deskApp;

DeskApp::DeskApp()
    : session_{state_, [this](const LaunchTarget& target) { return launchButton(state_, target); },
               ButtonEntry(), std::string(), IconPixels{}} {
    runDesk();
}

void DeskApp::runDesk() {
    // Start-up looks for many files that are not there (launch files, the
    // options, the lock marker) in directories the last run just changed:
    // each directory is read once for all of them, up to the first frame.
    Dos::cacheStartLookups(true);
    Host::install(); // the machine is switched on
    // The windows' images of what lies beneath them: as much as the machine
    // gives. The run never returns, so this outlives every window.
    ImageMemory imageMemoryOfTheRun;
    useImageMemory(&imageMemoryOfTheRun);
    StartUp::installCriticalErrorHandler(state_.diskError);
    const CommandLine commandLine(Host::arguments());
    // The desk this run works on: every layer that reads or writes its files
    // is handed it from here.
    const Desk& desk = state_.desk = StartUp::evaluateCommandLine(commandLine);
    StartUp::enterProgramDirectory();
    StartUp::deleteLaunchFile(desk, commandLine);
    startGraphics();
    session_.clipboard = ButtonEntry(); // 6: nothing copied yet
    StartUp::readConfiguration(state_);
    StartUp::ensureRootPage(state_);
    StartUp::recordDisplay(state_);
    fillPixels(session_.iconPicture, state_.paintColour);
    StartUp::logReturn(state_, commandLine);
    StartUp::probeLockedDesk(state_);
    buildRootWindow();
    rebuildLevels(commandLine);
    drawTopWindow();
    Dos::cacheStartLookups(false);
    BlankerWatch watch;
    InputManager& input = createInputManager(watch);
    StartUp::checkMultitasker(state_);
    mainLoop(input, watch);
}

namespace {
// Kept where the leak checker of the sanitizer build can see it: a pointer
// nothing reads would be optimised away and the screen reported as lost.
constinit GraphicsScreen* deskScreen = nullptr;
} // namespace

// Sets displayOption and pageCapacity, or ends the program with status 1.
// The screen stays for the whole run; every exit leaves graphics itself.
void DeskApp::startGraphics() {
    if (!deskScreen) deskScreen = new GraphicsScreen(Host::arguments());
    state_.displayOption = deskScreen->displayOption();
    state_.pageCapacity = deskScreen->pageCapacity();
}

// The root page. Its buttons, with the focus on its first page button after
// the toolbar, are made when it is drawn: on a return it lies beneath the
// saved levels, and the first frame shows the top one alone.
void DeskApp::buildRootWindow() {
    new DeskWindow(session_, state_.settings.backgroundColor, SolidFill, state_.levelTitle[0],
                   DeskWindow::Buttons::WhenShown);
}

// On a return, one desk window per saved level, the last on top; each reads
// its page when it is first shown.
void DeskApp::rebuildLevels(const CommandLine& commandLine) {
    if (!commandLine.returnForm()) return;
    const int levels = StartUp::restoreLevels(state_, commandLine.levelCount());
    for (int k = 1; k <= levels; ++k) {
        state_.currentLevel = static_cast<std::int16_t>(k);
        new DeskWindow(session_, state_.settings.backgroundColor, SolidFill, state_.levelTitle[k],
                       DeskWindow::Buttons::WhenShown);
    }
}

// The top window drawn whole, its focus mark off while drawing.
void DeskApp::drawTopWindow() {
    Dialog* top = topWindow();
    if (!top) return;
    if (View* focus = top->focused()) focus->showFocus(0);
    top->draw();
    if (View* focus = top->focused()) focus->showFocus(1);
}

// The input manager lives for the whole run; the blanker starts from the options.
InputManager& DeskApp::createInputManager(BlankerWatch& watch) {
    static InputManager* input = new InputManager();
    watch.blankerOn = state_.settings.blankerOn;
    watch.blankDelay = state_.blankDelay;
    input->setBlankDelay(state_.blankDelay);
    return *input;
}

void DeskApp::mainLoop(InputManager& input, BlankerWatch& watch) {
    bool swept = false;
    for (;;) {
        const int moved = input.pollMouse();
        const int keyed = input.pollKeyboard();
        driveBlanker(input, watch, moved || keyed);
        // The first moment with nothing to do, the first frame shown: what
        // runs cut short left is looked for now, as it means reading the
        // whole desk directory.
        if (!swept && !moved && !keyed) {
            StartUp::sweepLeftovers(state_.desk);
            DeskLeftovers::removeEmptyOrphanPages(state_.desk);
            DeskLeftovers::removeIconScratch(state_.desk);
            swept = true;
        }
        PlatformHooks::setDeadline(ticksUntilWork(input));
        if (state_.desqviewPresent) Dos::releaseTimeSlice();
    }
}

// An idle desk has nothing to do but the blanker's next step; a held button
// may be starting a drag, which is timed.
std::int32_t DeskApp::ticksUntilWork(InputManager& input) const {
    if (input.buttonHeld()) return PlatformHooks::nextTick;
    if (state_.settings.blankerOn != 1 || state_.blankDelay == 0) return PlatformHooks::noDeadline;
    return input.ticksUntilBlankerStep();
}

// The option dialogs change blankerOn and blankDelay while the loop runs;
// a change starts the idle time afresh.
void DeskApp::driveBlanker(InputManager& input, BlankerWatch& watch, bool active) {
    const std::int16_t on = state_.settings.blankerOn;
    const std::int32_t delay = state_.blankDelay;
    input.setBlankDelay(delay);
    if (on == 1 && delay != 0) {
        if (on != watch.blankerOn || delay != watch.blankDelay)
            input.resetIdle();
        else if (!active && input.idleExpired())
            input.blankTick();
    }
    watch.blankerOn = on;
    watch.blankDelay = delay;
}
