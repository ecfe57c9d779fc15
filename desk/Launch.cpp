/*
 * Ends the program once the launch files are in place; only a refusal code comes back.
 */
#include "desk/Launch.h"

#include "desk/LaunchFiles.h"
#include "platform/dos/Dos.h"
#include "ui/Commands.h"

int launchButton(DeskState& state, const LaunchTarget& button) {
    const int refused = LaunchFiles(state).prepare(button, Dos::programPath());
    if (refused != CmdNone) return refused;
    Dos::exit(0);
}
