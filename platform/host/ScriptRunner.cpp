#include "platform/host/ScriptRunner.h"

#include "platform/bios/Clock.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/host/GamePad.h"
#include "platform/host/Host.h"
#include "platform/host/HostInput.h"
#include "platform/host/HostMachine.h"
#include "platform/host/HostWindow.h"
#include "platform/host/KeyTable.h"
#include "platform/host/ScriptParser.h"
#include "platform/host/ScriptRunnerState.h"
#include "platform/host/VirtualPad.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
// Passes after which input the program never took counts as a stuck run.
constexpr long stuckPasses = 200000;

// The script of the machine the program's top made.
ScriptRunnerState& state() {
    return HostMachine::installed().runner();
}

[[noreturn]] void fail(int line, const std::string& why) {
    std::fprintf(stderr, "script line %d: %s\n", line, why.c_str());
    Dos::exit(3);
}

void pushKey(SDL_Keycode key, std::uint16_t mods, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mods;
    SDL_PushEvent(&e);
}

void strike(const std::string& name, bool shift, bool ctrl, bool alt, int line) {
    SDL_Keycode key;
    bool needsShift = false;
    if (!KeyTable::keyOfName(name, key, needsShift)) fail(line, "unknown key '" + name + "'");
    // Modifiers travel only in the event's mod field; no key events are sent for Shift, Ctrl or
    // Alt themselves.
    std::uint16_t mods =
        (shift || needsShift ? KMOD_LSHIFT : 0) | (ctrl ? KMOD_LCTRL : 0) | (alt ? KMOD_LALT : 0);
    pushKey(key, mods, true);
    pushKey(key, mods, false);
}

void pushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // Script points are screen pixels and SDL reports window pixels: at scale 2 the point 100, 50
    // becomes 200, 100.
    e.motion.x = x * HostWindow::scale();
    e.motion.y = y * HostWindow::scale();
    SDL_PushEvent(&e);
}

void pushButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x * HostWindow::scale();
    e.button.y = y * HostWindow::scale();
    SDL_PushEvent(&e);
}

void shot(const ScriptCommand& c) {
    std::filesystem::path file(c.text);
    // A relative name is joined to the start directory, so the current directory at this moment
    // does not matter.
    if (file.is_relative()) file = std::filesystem::path(state().startDirectory) / file;
    if (!Graphics::isOpen()) fail(c.line, "no screen to save: graphics are not open");
    if (!Host::saveScreenshot(file.string())) fail(c.line, "cannot write " + file.string());
}

void run(const ScriptCommand& c) {
    switch (c.kind) {
    case ScriptCommand::Key:
        strike(c.text, c.shift, c.ctrl, c.alt, c.line);
        break;
    case ScriptCommand::Type:
        for (char ch : c.text)
            strike(std::string(1, ch), false, false, false, c.line);
        break;
    case ScriptCommand::Move:
        pushMotion(c.x, c.y);
        break;
    case ScriptCommand::Press:
    case ScriptCommand::Release:
        pushMotion(c.x, c.y);
        pushButton(c.x, c.y, c.kind == ScriptCommand::Press);
        break;
    case ScriptCommand::Click:
        pushMotion(c.x, c.y);
        pushButton(c.x, c.y, true);
        pushButton(c.x, c.y, false);
        break;
    case ScriptCommand::Wait:
        state().waitLeft = c.count;
        break;
    case ScriptCommand::Shot:
        shot(c);
        break;
    case ScriptCommand::Pad:
        // Let go at the next step: SDL tells a change only between two of
        // its updates of the pads, so press and release in one would be lost.
        if (!VirtualPad::set(c.text, true)) fail(c.line, "cannot press pad " + c.text);
        state().padHeld = c.text;
        break;
    case ScriptCommand::PadHold:
        // Let go once the ticks have passed, at the step after them.
        if (!VirtualPad::set(c.text, true)) fail(c.line, "cannot press pad " + c.text);
        state().padHeld = c.text;
        state().waitLeft = c.count;
        break;
    case ScriptCommand::Stick:
        if (!VirtualPad::setStick(c.x, c.y)) fail(c.line, "cannot move the pad's stick");
        break;
    }
}

bool usesPad(const ScriptCommand& c) {
    return c.kind == ScriptCommand::Pad || c.kind == ScriptCommand::PadHold ||
           c.kind == ScriptCommand::Stick;
}

// The program has taken the input of the last command and a pass has ended.
bool ready() {
    ScriptRunnerState& s = state();
    long since = std::max(s.issuedAt, HostInput::lastDelivery());
    return s.waitLeft == 0 && HostInput::drained() && HostInput::passes() > since;
}
} // namespace

void ScriptRunner::load(const std::string& hostPath, const std::string& startDirectory) {
    ScriptRunnerState& s = state();
    s.startDirectory = startDirectory;
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "script line 0: cannot read %s\n", hostPath.c_str());
        Dos::exit(3);
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ScriptParser::parse(text.str(), s.commands, error)) {
        std::fprintf(stderr, "script %s\n", error.c_str());
        Dos::exit(3);
    }
    // The pad is plugged in once the program runs, as a user plugs one in
    // after the start; the program has taken it before the first command.
    for (const ScriptCommand& c : s.commands) {
        if (!usesPad(c)) continue;
        if (!VirtualPad::attach()) fail(c.line, std::string("no pad: ") + SDL_GetError());
        break;
    }
}

void ScriptRunner::step() {
    ScriptRunnerState& s = state();
    if (!ready()) {
        if (HostInput::passes() - s.issuedAt > stuckPasses && !HostInput::drained())
            fail(s.line, "the program did not take the input");
        return;
    }
    if (!s.padHeld.empty()) {
        if (!VirtualPad::set(s.padHeld, false)) fail(s.line, "cannot let go of pad " + s.padHeld);
        s.padHeld.clear();
        s.issuedAt = HostInput::passes();
        return;
    }
    if (s.next == s.commands.size()) {
        // What the run drew last reaches the window before it closes, as it
        // would on a screen.
        HostWindow::flush();
        Dos::exit(2);
    }
    // A pad's buttons count only once the program has opened the pad.
    if (usesPad(s.commands[s.next]) && GamePad::open() == 0) {
        if (HostInput::passes() - s.issuedAt > stuckPasses)
            fail(s.commands[s.next].line, "the program did not open the pad");
        return;
    }
    const ScriptCommand& c = s.commands[s.next++];
    s.issuedAt = HostInput::passes();
    s.line = c.line;
    run(c);
}

void ScriptRunner::passEnded() {
    ScriptRunnerState& s = state();
    if (s.waitLeft > 0) {
        Clock::advance(1);
        --s.waitLeft;
    }
}
