#include "ui/GraphicsScreen.h"

#include "core/Capacity.h"
#include "core/DeskDisplay.h"
#include "iconfile/IconPalette.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"

#include <cstdio>

namespace {
constexpr std::size_t displayOptionCapacity = 7;
constexpr std::int16_t vgaPageCapacity = DeskDisplay::vgaButtons;
constexpr std::int16_t egaPageCapacity = DeskDisplay::egaButtons;
} // namespace

GraphicsScreen::GraphicsScreen(const std::vector<std::string>& arguments) {
    int driver = DetectDriver, mode = 0;
    chooseDisplay(arguments, driver, mode);
    registerLinkedIn();
    Graphics::init(driver, mode, "");
    if (const int error = Graphics::result(); error != GrOk) abort(error);
    pageCapacity_ = Graphics::driver() == VgaDriver ? vgaPageCapacity : egaPageCapacity;
    installPalette();
    Graphics::clearDevice();
}

GraphicsScreen::~GraphicsScreen() {
    Graphics::close();
}

void GraphicsScreen::chooseDisplay(const std::vector<std::string>& arguments, int& driver,
                                   int& mode) {
    const std::string first = arguments.size() > 1 ? arguments[1] : std::string();
    const bool vga = first == "V" || first == "v";
    const bool ega = first == "E" || first == "e";
    if (!vga && !ega) {
        displayOption_.assign(1, 'D'); // (a one-character assign keeps GCC 12 quiet)
        return;
    }
    driver = vga ? VgaDriver : EgaDriver;
    int low = 0;
    Graphics::modeRange(driver, low, mode);
    displayOption_ = clipText(first, displayOptionCapacity);
}

void GraphicsScreen::registerLinkedIn() {
    Graphics::registerDriver();
    Graphics::registerFont(TriplexFont);
    Graphics::registerFont(SmallFont);
}

void GraphicsScreen::abort(int error) {
    std::printf("Graphics Error: %s.\n", Graphics::errorText(error));
    std::printf("Tovandel aborted.\n");
    std::fflush(stdout);
    Dos::exit(1);
}

void GraphicsScreen::installPalette() {
    // Six of the desk's colours are already the layer's defaults.
    for (int colour = 0; colour < 16; ++colour)
        if (Graphics::paletteEntry(colour) != IconPalette::values[colour])
            Graphics::setPalette(colour, IconPalette::values[colour]);
    // The two greys get their levels through colour registers on VGA alone; other drivers keep
    // just the palette entries set above.
    if (Graphics::driver() != VgaDriver) return;
    constexpr int dark = IconPalette::darkGreyLevel, light = IconPalette::lightGreyLevel;
    Graphics::setRgbPalette(IconPalette::darkGreyRegister, dark, dark, dark);
    Graphics::setRgbPalette(IconPalette::lightGreyRegister, light, light, light);
}
