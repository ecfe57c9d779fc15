#include "icons/IconPainterDialog.h"

#include <utility>

#include "core/DeskState.h"
#include "desk/ImageButton.h"
#include "iconfile/IconPixels.h"
#include "icons/IconCanvas.h"
#include "icons/ReadIconDialog.h"
#include "icons/WriteIconDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/Beep.h"
#include "ui/CaptionButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/PaletteButton.h"
#include "ui/PasswordScramble.h"
#include "ui/WindowFrame.h"

namespace {
constexpr int titleBarColour = 4, titleTextColour = 63;
constexpr int buttonColour = 60;
constexpr int coloursPerColumn = 8;

int middle() {
    return Graphics::maxY() / 2;
}
} // namespace

// Read Icon and Write Icon are guarded alike: the button's Alt key asks for
// the desk password, and the prompt sends the return key back once the user
// confirms.
struct IconPainterDialog::Gate {
    int scan, returnScan;
    bool reading;
};

IconPainterDialog::IconPainterDialog(DeskState& state, IconPixels& picture,
                                     PasswordPrompter prompter, const std::string& title,
                                     int fillColour, int fillStyle)
    : state_(state), picture_(picture), prompter_(std::move(prompter)) {
    if (!open(0, 0, Graphics::maxX(), Graphics::maxY(), fillColour, fillStyle, 50, title)) return;
    buildControls();
    draw();
    focusControl(FirstColour);
}

IconPainterDialog::~IconPainterDialog() = default;

// The painter covers the whole screen, so nothing beneath is saved.
int IconPainterDialog::open(int x, int y, int width, int height, int fillColour, int fillStyle,
                            int titleHeight, const std::string& title) {
    openOnTop(x, y, width, height, fillColour, fillStyle, titleHeight, title, titleBarColour,
              titleTextColour);
    return 1;
}

void IconPainterDialog::buildControls() {
    const int m = middle();
    addControl(new ImageButton(7, 7, "TB-1.TBI", CmdClose, -1));
    for (int colour = 0; colour < 16; ++colour) {
        const int x = colour < coloursPerColumn ? 50 : 104;
        const int y = m - 67 + 29 * (colour % coloursPerColumn);
        addControl(new PaletteButton(x, y, 50, 25, colour, CmdColour + colour,
                                     state_.settings.cursorMark == 1));
    }
    canvas_ = new IconCanvas(state_, picture_, 198, m - 95, m);
    addControl(canvas_);
    addControl(new CaptionButton(462, m - 95, 25, 25, buttonColour, CmdFillAll, "Fill All", 10, 0,
                                 Scan::AltF));
    addControl(new CaptionButton(462, m + 88, 25, 25, buttonColour, CmdReadIcon, "Read Icon", 10, 0,
                                 Scan::AltR));
    addControl(new CaptionButton(462, m + 123, 25, 25, buttonColour, CmdWriteIcon, "Write Icon", 10,
                                 0, Scan::AltW));
}

void IconPainterDialog::draw() {
    Dialog::draw();
    drawSample();
}

void IconPainterDialog::drawSample() {
    const int m = middle();
    Graphics::setFillStyle(SolidFill, state_.paintColour);
    Graphics::bar(70, m - 101, 130, m - 81);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(0);
    Graphics::rectangle(70, m - 101, 130, m - 81);
}

// Sent only while a mouse button is held: the canvas paints what the pointer
// sweeps over, wherever the press began.
void IconPainterDialog::mouseMove(int px, int py) {
    if (focused_) focused_->drag(0, 0, px, py);
}

// No hot-key search and no Tab movement: the painter's keys are its own.
void IconPainterDialog::key(std::uint16_t code) {
    switch (charOf(code)) {
    case 0:
        extendedKey(code);
        break;
    case KeyChar::Enter:
        enterKey(code);
        break;
    case KeyChar::Space:
        spaceKey();
        break;
    case KeyChar::Esc:
        command(CmdClose);
        break;
    default:
        if (focused_) focused_->key(code);
        break;
    }
}

// Without the cell cursor the keyboard shows no place to act on, so Enter
// does nothing.
void IconPainterDialog::enterKey(std::uint16_t code) {
    if (state_.settings.cursorMark != 1) return;
    if (onColour())
        clickFocused();
    else if (focused_)
        focused_->key(code);
}

void IconPainterDialog::spaceKey() {
    const int f = focusedIndex();
    if (isColour(f))
        focusNext(0, Canvas - f);
    else if (f == Canvas)
        focusNext(0, lastIndex() + 1 - Canvas + FirstColour);
    else
        moveFocus(FirstColour);
}

// What a key's control answers is not acted on: the leave button would
// otherwise close the painter on its Alt+S.
void IconPainterDialog::extendedKey(std::uint16_t code) {
    const int scan = scanOf(code);
    if (scan == Scan::Up || scan == Scan::Down || scan == Scan::Left || scan == Scan::Right)
        arrowKey(scan);
    else if (scan == Scan::AltF)
        fillAll();
    static constexpr Gate gates[] = {{Scan::AltR, Scan::AltS, true},
                                     {Scan::AltW, Scan::AltH, false}};
    for (const Gate& gate : gates)
        if (scan == gate.scan || scan == gate.returnScan) passGate(gate, scan == gate.returnScan);
    if (focused_) focused_->key(code);
}

// Up and Down walk the sixteen colours in a ring; Left and Right switch
// between the two columns.
void IconPainterDialog::arrowKey(int scan) {
    const int f = focusedIndex();
    if (!isColour(f)) return;
    // How many controls the focus moves, forward or (negative) back.
    const int last = LastColour - FirstColour;
    int step;
    if (scan == Scan::Up)
        step = f == FirstColour ? last : -1;
    else if (scan == Scan::Down)
        step = f == LastColour ? -last : 1;
    else
        step = f < FirstColour + coloursPerColumn ? coloursPerColumn : -coloursPerColumn;
    if (step > 0)
        focusNext(0, step);
    else
        focusPrevious(0, -step);
}

void IconPainterDialog::command(int code) {
    const int f = focusedIndex();
    if (!isColour(f) && f != Canvas) moveFocus(FirstColour);
    using D = IconPainterDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::close},
                                                 {CmdFillAll, &D::fillAll},
                                                 {CmdReadIcon, &D::readButton},
                                                 {CmdWriteIcon, &D::writeButton}};
    if (routeCommand(*this, code, routes)) return;
    if (code >= CmdColour && code < CmdColour + 16) {
        state_.paintColour = static_cast<std::int16_t>(code - CmdColour);
        drawSample();
        return;
    }
    Dialog::command(code);
}

void IconPainterDialog::fillAll() {
    fillPixels(picture_, state_.paintColour);
    if (canvas_) canvas_->draw();
}

void IconPainterDialog::readButton() {
    if (state_.settings.diskAccess == 1)
        openFileDialog(true);
    else
        Beep::refuse();
}

void IconPainterDialog::writeButton() {
    if (state_.settings.diskAccess == 1)
        openFileDialog(false);
    else
        Beep::refuse();
}

// The keys are guarded by the desk password alone, as the desk's STOP and
// Helper keys are. The prompt's return key comes back here once the user
// confirms; it empties the accepted text so that the next use asks again.
void IconPainterDialog::passGate(const Gate& gate, bool returned) {
    DeskState& state = state_;
    const std::string& stored = state.settings.deskPassword;
    if (stored.empty() || PasswordScramble::sameStored(stored, state.enteredText)) {
        if (returned) state.enteredText.clear();
        openFileDialog(gate.reading);
        return;
    }
    state.enteredText.clear();
    // Without a prompt to ask with, the guarded dialog stays shut.
    if (prompter_)
        prompter_(scanKey(gate.returnScan));
    else
        Beep::refuse();
}

void IconPainterDialog::openFileDialog(bool reading) {
    if (reading)
        new ReadIconDialog(picture_, canvas_);
    else
        new WriteIconDialog(picture_);
}

// Nothing of the screen was saved: the window below is drawn afresh.
void IconPainterDialog::close() {
    canvas_ = nullptr;
    closeFullScreen();
}
