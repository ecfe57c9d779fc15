#include "desk/DeskButton.h"

#include <algorithm>

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "desk/Launch.h"
#include "platform/bios/Bios.h"
#include "platform/graphics/Graphics.h"
#include "ui/Commands.h"
#include "ui/PasswordScramble.h"

namespace {

DeskButton::Launcher& launcherSlot() {
    static DeskButton::Launcher launcher = nullptr;
    return launcher;
}

char upper(int c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// A dragged button stops this far short of the screen's largest coordinates.
constexpr int buttonSize = 50;

} // namespace

DeskButton::DeskButton(const ButtonEntry& entry)
    : ImageButton(entry.x, entry.y, entry.icon, 0, -1), record_(entry) {
    setMarked(0);
}

void DeskButton::setLauncher(Launcher launcher) {
    launcherSlot() = launcher;
}

void DeskButton::draw() {
    ImageButton::draw();
    drawTitle();
}

void DeskButton::drawTitle() {
    Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
    const int w = Graphics::textWidth(record_.title);
    if (!record_.title.empty()) {
        Graphics::setFillStyle(SolidFill, deskSettings().textBoxColor);
        Graphics::bar(x_ + 21 - w / 2, y_ + 55, x_ + 29 - w / 2 + w, y_ + 71);
    }
    Graphics::setColor(deskSettings().textColor);
    Graphics::setTextJustify(CenterText, CenterText);
    Graphics::outTextXY(x_ + 25, y_ + 62, record_.title);
}

int DeskButton::mouseButton(int down, int, int) {
    if (down) {
        drawPressed();
        return 0;
    }
    return activate();
}

// Both sides upper-cased, so a key stored in lower case is found as well.
int DeskButton::key(std::uint16_t code) {
    if (record_.key.empty()) return 0;
    return upper(code & 0x7F) == upper(static_cast<unsigned char>(record_.key[0])) ? 1 : 0;
}

int DeskButton::drag(int fromX, int fromY, int toX, int toY) {
    if (deskSettings().arrangeIconsOption != 1) return 0;
    if (dragStart_ == 0) {
        dragStart_ = Bios::ticksKeepingMidnight();
        return 0;
    }
    const auto held = static_cast<std::int32_t>(Bios::ticksKeepingMidnight() - dragStart_);
    if (held <= 5) return 0;
    Graphics::setLineStyle(DashedLine, 0, NormalWidth);
    Graphics::setColor(62);
    Graphics::setWriteMode(XorPut);
    drawOutline();
    const int nx = std::clamp(x_ + toX - fromX, 0, Graphics::maxX() - buttonSize);
    const int ny = std::clamp(y_ + toY - fromY, 0, Graphics::maxY() - buttonSize);
    setPosition(nx, ny);
    drawOutline();
    Graphics::setWriteMode(CopyPut);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    return 1;
}

void DeskButton::drawOutline() {
    Graphics::rectangle(x_, y_, x_ + width_, y_ + height_);
}

// Drawn in exclusive-or, so drawing the same mark again removes it; the marked
// flag says whether it is on the screen now.
void DeskButton::showFocus(int on) {
    const int want = on ? 1 : 0;
    if (deskSettings().cursorMark != 1 || want == marked_) return;
    const int r = x_ + width_, b = y_ + height_;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(deskSettings().cursorColor);
    Graphics::setWriteMode(XorPut);
    Graphics::rectangle(x_ - 1, y_ - 1, r + 1, b + 1);
    Graphics::rectangle(x_ - 2, y_ - 2, r + 2, b + 2);
    Graphics::setWriteMode(CopyPut);
    marked_ = want;
}

void DeskButton::drawReleased() {
    ImageButton::drawReleased();
    dragStart_ = 0;
}

// Password first, then the command line; each prompt stores its answer in
// enteredText and activates the button again.
int DeskButton::activate() {
    drawReleased();
    DeskState& state = deskState();
    if (state.passwordAccepted == 0) {
        if (!record_.password.empty() &&
            !PasswordScramble::sameStored(record_.password, state.enteredText))
            return CmdAskPassword;
        state.enteredText.clear();
        state.passwordAccepted = 1;
    }
    if (record_.askVariables == 1) {
        if (state.commandLineEntered == 0) {
            state.enteredText = record_.program;
            return CmdAskCommandLine;
        }
        // Only this view's copy changes: the page file keeps the stored command.
        record_.program = clipText(state.enteredText, Capacity::program);
        state.enteredText.clear();
    }
    state.commandLineEntered = 0;
    state.passwordAccepted = 0;
    return record_.isPage == 1 ? openSubpage() : launch();
}

int DeskButton::openSubpage() {
    DeskState& state = deskState();
    if (state.currentLevel >= 4) return CmdLevelLimit;
    ++state.currentLevel;
    const auto level = static_cast<std::size_t>(state.currentLevel);
    state.levelPageFile[level] = clipText(record_.path, Capacity::levelPageFile);
    state.levelTitle[level] = clipText(record_.title, Capacity::levelTitle);
    return CmdOpenPage;
}

int DeskButton::launch() {
    LaunchTarget target;
    target.path = record_.path;
    target.program = record_.program;
    target.title = record_.title;
    target.waitAfter = record_.waitAfter;
    target.isBatchFile = record_.isBatchFile;
    const Launcher launcher = launcherSlot();
    return launcher ? launcher(target) : launchButton(target);
}
