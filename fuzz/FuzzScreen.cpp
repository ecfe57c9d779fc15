/*
 * Opens one VGA screen on demand and reuses it while graphics stay open.
 */
#include "fuzz/FuzzScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "ui/GraphicsScreen.h"

void FuzzScreen::open() {
    static std::unique_ptr<GraphicsScreen> screen;
    if (screen && Graphics::isOpen()) return;
    // Destroyed first, so the old screen's destructor cannot run after the new one opens.
    screen.reset();
    Graphics::setAdapter(Adapter::Vga);
    screen = std::make_unique<GraphicsScreen>(std::vector<std::string>{"TOVANDEL", "V"});
}
