#include "fuzz/FuzzScreen.h"

#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "ui/GraphicsScreen.h"

// The screen stays open to the program's end, as the desk's does: it is not
// destroyed at exit, when the graphics card it would close (the program's
// top owns it) is already gone.
void FuzzScreen::open() {
    static GraphicsScreen* screen = nullptr;
    if (screen && Graphics::isOpen()) return;
    delete screen;
    screen = nullptr;
    Graphics::setAdapter(Adapter::Vga);
    screen = new GraphicsScreen(std::vector<std::string>{"TOVANDEL", "V"});
}
