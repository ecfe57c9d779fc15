#include "desk/DeskButton.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "desk/Launch.h"
#include "platform/bios/Bios.h"
#include "platform/bios/CodePageLetters.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "platform/mouse/MouseDevice.h"
#include "ui/Commands.h"
#include "ui/PasswordScramble.h"

namespace {

char upper(int c) {
    return CodePageLetters::upper(static_cast<char>(c));
}

constexpr int buttonSize = 50;
// The title box reaches this far below the button's top.
constexpr int titleBottom = 71;
// A keyboard move starts once its key has been held longer than this many
// ticks.
constexpr std::int32_t holdTicks = 5;

} // namespace

DeskButton::DeskButton(DeskState& state, Launcher launcher, const ButtonEntry& entry, int place)
    : ImageButton(entry.x, entry.y, entry.icon, 0, -1), state_(state),
      launcher_(std::move(launcher)), record_(entry), place_(place) {
    marksFocus(state.settings);
    setMarked(0);
}

void DeskButton::draw() {
    ImageButton::draw();
    drawTitle();
}

// The box is centred under the button but never cut by the screen's edge: a
// long title near the edge moves inward, its text with it.
void DeskButton::drawTitle() {
    Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
    const int w = Graphics::textWidth(record_.title);
    int left = x_ + 21 - w / 2;
    const int right = left + 8 + w;
    if (right > Graphics::maxX()) left -= right - Graphics::maxX();
    left = std::max(left, 0);
    const int shift = left - (x_ + 21 - w / 2);
    if (!record_.title.empty()) {
        Graphics::setFillStyle(SolidFill, state_.settings.textBoxColor);
        Graphics::bar(left, y_ + 55, left + 8 + w, y_ + 71);
    }
    Graphics::setColor(state_.settings.textColor);
    Graphics::setTextJustify(CenterText, CenterText);
    Graphics::outTextXY(x_ + 25 + shift, y_ + 62, record_.title);
}

// The press starts the hold and notes where on the button the pointer took
// it, so that a drag keeps the button under the pointer exactly.
int DeskButton::mouseButton(int down, int px, int py) {
    if (down) {
        drawPressed();
        dragStart_ = Bios::ticksKeepingMidnight();
        grabbed_ = true;
        grabX_ = px - x_;
        grabY_ = py - y_;
        return 0;
    }
    return activate();
}

// Both sides upper-cased, so a key stored in lower case is found as well.
// The whole character counts: an accented letter of the upper half of the
// character set is not the ASCII letter its low seven bits happen to be.
int DeskButton::key(std::uint16_t code) {
    if (record_.key.empty()) return 0;
    return upper(charOf(code)) == upper(static_cast<unsigned char>(record_.key[0])) ? 1 : 0;
}

// A mouse drag starts once the pointer has gone further from the press than
// the desktop's drag threshold, however long the press is held: a press that
// wobbles a pixel is still a click. Until then the button stays and the
// dialog keeps the press point, so nothing of the way is lost. From then on
// the outline sits where the pointer holds the button. A keyboard move has
// no press: its first request starts the hold, and it moves once the hold
// has lasted a moment.
int DeskButton::drag(int fromX, int fromY, int toX, int toY) {
    if (state_.settings.arrangeIconsOption != 1) return 0;
    if (!following_) {
        if (grabbed_) {
            const int threshold = MouseDevice::habits().dragThreshold;
            if (std::abs(toX - fromX) <= threshold && std::abs(toY - fromY) <= threshold) return 0;
        } else {
            if (dragStart_ == 0) {
                dragStart_ = Bios::ticksKeepingMidnight();
                return 0;
            }
            const auto held = static_cast<std::int32_t>(Bios::ticksKeepingMidnight() - dragStart_);
            if (held <= holdTicks) return 0;
        }
    }
    Graphics::setLineStyle(DashedLine, 0, NormalWidth);
    Graphics::setColor(62);
    Graphics::setWriteMode(XorPut);
    if (following_) drawOutline(); // takes the last one away
    const int wantX = grabbed_ ? toX - grabX_ : x_ + toX - fromX;
    const int wantY = grabbed_ ? toY - grabY_ : y_ + toY - fromY;
    setPosition(std::clamp(wantX, 0, Graphics::maxX() - buttonSize),
                std::clamp(wantY, 0, Graphics::maxY() - lowestEdge()));
    drawOutline();
    following_ = true;
    Graphics::setWriteMode(CopyPut);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    return 1;
}

// How far below its top the button reaches: its title box, when it has one.
int DeskButton::lowestEdge() const {
    return record_.title.empty() ? buttonSize : titleBottom;
}

void DeskButton::drawOutline() {
    Graphics::rectangle(x_, y_, x_ + width_, y_ + height_);
}

void DeskButton::drawReleased() {
    ImageButton::drawReleased();
    dragStart_ = 0;
    following_ = false;
    grabbed_ = false;
}

// Password first, then the command line; each prompt stores its answer in
// enteredText and activates the button again.
int DeskButton::activate() {
    drawReleased();
    DeskState& state = state_;
    if (state.passwordAccepted == 0) {
        if (!record_.password.empty() &&
            !PasswordScramble::sameStored(record_.password, state.enteredText))
            return CmdAskPassword;
        state.enteredText.clear();
        state.passwordAccepted = 1;
    }
    if (record_.askVariables == 1) {
        if (state.commandLineEntered == 0) {
            if (refuseOverlong()) return CmdFieldTooLong;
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

// A text longer than its field came from a file edited by hand: cut, it
// would be another command or another page, so the button is not used.
bool DeskButton::refuseOverlong() {
    const std::string field = record_.overlongCommandField();
    if (field.empty()) return false;
    state_.diskError.message = "The " + field + " of this button is too long: it is not used.";
    return true;
}

int DeskButton::openSubpage() {
    DeskState& state = state_;
    if (refuseOverlong()) return CmdFieldTooLong;
    if (state.currentLevel >= 4) return CmdLevelLimit;
    ++state.currentLevel;
    const auto level = static_cast<std::size_t>(state.currentLevel);
    state.levelPageFile[level] = clipText(record_.path, Capacity::levelPageFile);
    state.levelTitle[level] = clipText(record_.title, Capacity::levelTitle);
    return CmdOpenPage;
}

int DeskButton::launch() {
    if (refuseOverlong()) return CmdFieldTooLong;
    LaunchTarget target;
    target.path = record_.path;
    target.program = record_.program;
    target.title = record_.title;
    target.waitAfter = record_.waitAfter;
    target.isBatchFile = record_.isBatchFile;
    const DeskState& state = state_;
    target.pageFile = state.levelPageFile[static_cast<std::size_t>(state.currentLevel)];
    target.place = place_;
    return launcher_(target);
}
