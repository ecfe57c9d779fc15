#include "platform/host/ScriptedHost.h"

#include "platform/bios/Clock.h"
#include "platform/dos/Dos.h"
#include "platform/host/HostSound.h"
#include "platform/host/ScriptRunner.h"

#include <cstdio>

namespace {
constexpr std::uint32_t scriptStartTicks = 0x00010000;
constexpr double msPerTick = 1000.0 / 18.2065;
}

ScriptedHost::ScriptedHost(std::string script, std::string startDirectory, bool inWindow)
    : script_(std::move(script)), startDirectory_(std::move(startDirectory)), inWindow_(inWindow) {}

// A run of the tests must not go on with a setting it could not honour.
void ScriptedHost::start(bool videoUp, bool clockGiven, bool clockValid,
                         std::int64_t clockSeconds) {
    HostSound::setLogging(true);
    if (!videoUp) Dos::exit(3);
    if (!clockValid) {
        std::fprintf(stderr, "Tovandel: TOVANDEL_CLOCK must be a number of seconds\n");
        Dos::exit(3);
    }
    Clock::useVirtual(scriptStartTicks, clockGiven ? clockSeconds : Clock::calendarSeconds());
    ScriptRunner::load(script_, startDirectory_);
}

// The virtual clock's ticks, in milliseconds: a script's held pad button
// repeats as the ticks it waits pass.
std::uint64_t ScriptedHost::nowMs() const {
    return static_cast<std::uint64_t>(Clock::ticks() * msPerTick);
}

void ScriptedHost::beforeInput() {
    ScriptRunner::step();
}

// Scripted runs never wait: their clock moves only with the script.
bool ScriptedHost::passEnded() {
    ScriptRunner::passEnded();
    return false;
}
