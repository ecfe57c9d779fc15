#include "platform/bios/BiosMachine.h"
#include "platform/dos/DosMachine.h"
#include "platform/graphics/GraphicsMachine.h"
#include "platform/host/HostMachine.h"
#include "platform/mouse/MouseMachine.h"
#include "tools/showcase/Showcase.h"

int main() {
    // The machine the showcase runs on; it ends through Dos::exit.
    BiosMachine bios;
    DosMachine dos;
    GraphicsMachine graphics;
    MouseMachine mouse;
    HostMachine host;
    Showcase showcase;
    showcase.run();
}
