#include "ui/GraphicsScreen.h"

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"

#include <cstdio>

namespace {
constexpr std::size_t displayOptionCapacity = 7;
constexpr std::int16_t vgaPageCapacity = 20;
constexpr std::int16_t egaPageCapacity = 15;

// The desk's colours in the Windows 16-colour order, as palette values; six
// of them are already the layer's defaults.
constexpr int deskPalette[16] = {0, 4, 2, 6, 1, 5, 3, 56, 7, 60, 58, 62, 57, 61, 59, 63};

// On VGA the DAC registers behind palette values 56 and 7 become a half and
// a three-quarter grey, so the 3-D faces look as intended.
constexpr int darkGreyRegister = 56, darkGreyLevel = 31;
constexpr int lightGreyRegister = 7, lightGreyLevel = 46;
} // namespace

GraphicsScreen::GraphicsScreen(const std::vector<std::string>& arguments) {
    int driver = DetectDriver, mode = 0;
    chooseDisplay(arguments, driver, mode);
    registerLinkedIn();
    Graphics::init(driver, mode, "");
    if (const int error = Graphics::result(); error != GrOk) abort(error);
    deskState().pageCapacity = Graphics::driver() == VgaDriver ? vgaPageCapacity : egaPageCapacity;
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
        displayOption().assign(1, 'D'); // (a one-character assign keeps GCC 12 quiet)
        return;
    }
    driver = vga ? VgaDriver : EgaDriver;
    int low = 0;
    Graphics::modeRange(driver, low, mode);
    displayOption() = clipText(first, displayOptionCapacity);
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
    for (int colour = 0; colour < 16; ++colour)
        if (Graphics::paletteEntry(colour) != deskPalette[colour])
            Graphics::setPalette(colour, deskPalette[colour]);
    if (Graphics::driver() != VgaDriver) return;
    Graphics::setRgbPalette(darkGreyRegister, darkGreyLevel, darkGreyLevel, darkGreyLevel);
    Graphics::setRgbPalette(lightGreyRegister, lightGreyLevel, lightGreyLevel, lightGreyLevel);
}
