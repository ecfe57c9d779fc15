/*
 * Lets the user step through six desk colours and see them at once on a small sample desk. Each
 * step button changes one colour in the working copy colours_ and redraws just the parts of the
 * sample that the change touches. The desk's settings are written only in accept, so the close box
 * drops the steps taken. The parts of the sample lie on one another and the cursor is drawn in
 * exclusive-or, so the order and number of drawing calls matter.
 */
#include "dialogs/ColorOptionsDialog.h"

#include "core/DeskConfig.h"
#include "core/DeskState.h"
#include "desk/ImageButton.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/CaptionButton.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"

namespace {

// hotIndex counts from 0 in the caption and points at the letter of the Alt key: 4 in "Background"
// is the g of AltG.
struct StepButton {
    int command;
    const char* caption;
    int hotIndex;
    int hotKey;
};
constexpr StepButton stepButtons[6] = {
    {ColorOptionsDialog::CmdBackground, "Background", 4, Scan::AltG},
    {ColorOptionsDialog::CmdTitle, "Title", 0, Scan::AltT},
    {ColorOptionsDialog::CmdBar, "Bar", 0, Scan::AltB},
    {ColorOptionsDialog::CmdText, "Text", 2, Scan::AltX},
    {ColorOptionsDialog::CmdTextBox, "Text Box", 1, Scan::AltE},
    {ColorOptionsDialog::CmdCursor, "Cursor", 0, Scan::AltC},
};

// A solid bar with a black outline round it.
void outlinedBar(int left, int top, int right, int bottom, int colour) {
    // The fill comes first, as it would cover an outline drawn before it.
    Graphics::setFillStyle(SolidFill, colour);
    Graphics::bar(left, top, right, bottom);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(0);
    Graphics::rectangle(left, top, right, bottom);
}
} // namespace

ColorOptionsDialog::ColorOptionsDialog(DeskState& state) : state_(state) {
    const int top = Graphics::maxY() > 350 ? 117 : 58;
    if (!open(180, top, 279, 245, 56, SolidFill, 25, "Color Options")) return;
    const DeskSettings& s = state_.settings;
    // The order is background, text, bar, title, text box, cursor, as in setColors below; the step
    // buttons stand in another order.
    colours_ = {s.backgroundColor, s.textColor,    s.barColor,
                s.titleColor,      s.textBoxColor, s.cursorColor};
    // Must be set before draw(), which places the whole sample from this corner. The sample ends
    // at x 292, left of the buttons at 309.
    sampleX_ = 202;
    sampleY_ = top + 135;
    addControl(new ColourButton(187, top + 7, 25, 25, 1, CmdClose));
    addStepButtons();
    addControl(new ImageButton(222, top + 59, "TB-4.TBI", CmdOk, Scan::AltO));
    draw();
    // Control 0 is the close box and 1 the Background button, so the focus starts on Title.
    focusControl(2);
}

void ColorOptionsDialog::addStepButtons() {
    for (int i = 0; i < 6; ++i) {
        const StepButton& b = stepButtons[i];
        // The six buttons stand 30 lines apart, from y_ + 50 to y_ + 200.
        addControl(new CaptionButton(309, y_ + 50 + 30 * i, 25, 25, 60, b.command, b.caption, 10,
                                     b.hotIndex, b.hotKey));
    }
}

// Steps 7 to 8 and 15 back to 0. A stored 20 goes to 21, which shows as colour 5.
std::int16_t ColorOptionsDialog::nextColour(std::int16_t colour) {
    // The sum is narrowed back to 16 bits: a stored colour keeps counting
    // through its low four bits, the only ones the screen shows.
    return colour == 15 ? 0 : static_cast<std::int16_t>(colour + 1);
}

// Paints from the bottom up: the title after its bar, the text after its box. The cursor is drawn
// once on a fresh background; a second drawing without a repaint would wipe it out.
void ColorOptionsDialog::draw() {
    Dialog::draw();
    drawTitleBar();
    drawBackground();
    drawTitleText();
    drawTextBox();
    drawText();
    drawCursor();
}

void ColorOptionsDialog::command(int code) {
    using D = ColorOptionsDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::close},
                                                 {CmdOk, &D::accept},
                                                 {CmdBackground, &D::stepBackground},
                                                 {CmdText, &D::stepText},
                                                 {CmdBar, &D::stepBar},
                                                 {CmdTitle, &D::stepTitle},
                                                 {CmdTextBox, &D::stepTextBox},
                                                 {CmdCursor, &D::stepCursor}};
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
}

void ColorOptionsDialog::stepText() {
    colours_.text = nextColour(colours_.text);
    drawText();
}

// The title text stands on the bar, so a new bar colour draws it again.
void ColorOptionsDialog::stepBar() {
    colours_.bar = nextColour(colours_.bar);
    drawTitleBar();
    drawTitleText();
}

void ColorOptionsDialog::stepTitle() {
    colours_.title = nextColour(colours_.title);
    drawTitleText();
}

// Filling the box covers the word in it, so the text is drawn again.
void ColorOptionsDialog::stepTextBox() {
    colours_.textBox = nextColour(colours_.textBox);
    drawTextBox();
    drawText();
}

// The fresh background covers the text box, the text and the cursor, so all
// three are put back on it.
void ColorOptionsDialog::stepBackground() {
    colours_.background = nextColour(colours_.background);
    drawBackground();
    drawTextBox();
    drawText();
    drawCursor();
}

// The cursor is drawn in exclusive-or: drawing it again in its old colour
// takes it away.
void ColorOptionsDialog::stepCursor() {
    drawCursor();
    colours_.cursor = nextColour(colours_.cursor);
    drawCursor();
}

void ColorOptionsDialog::accept() {
    // Copied while state_ still holds the old colours; taken after the assignments, it would equal
    // the new ones and save could not tell them apart.
    const DeskSettings before = state_.settings;
    const std::string title = state_.levelTitle[0];
    DeskSettings& s = state_.settings;
    s.backgroundColor = colours_.background;
    s.textColor = colours_.text;
    s.barColor = colours_.bar;
    s.titleColor = colours_.title;
    s.textBoxColor = colours_.textBox;
    s.cursorColor = colours_.cursor;
    const bool saved = DeskConfig::save(state_, before, title, [&s](DeskConfig& config) {
        config.setColors(s.backgroundColor, s.textColor, s.barColor, s.titleColor, s.textBoxColor,
                         s.cursorColor);
    });
    // Set whether or not the save succeeded.
    state_.deskChanged = 1;
    close();
    if (!saved) new MessageBox("Message", DeskConfig::notSaved);
}

// --- the sample desk ---------------------------------------------------------

void ColorOptionsDialog::drawTitleBar() {
    outlinedBar(sampleX_, sampleY_, sampleX_ + 90, sampleY_ + 16, colours_.bar);
}

void ColorOptionsDialog::drawBackground() {
    // Begins on the bar's bottom outline at +16. Both draw that line in black, so either part can
    // be repainted without harming the edge of the other.
    outlinedBar(sampleX_, sampleY_ + 16, sampleX_ + 90, sampleY_ + 90, colours_.background);
}

void ColorOptionsDialog::drawTitleText() {
    // Font and alignment are set on each call, because drawText leaves the small font selected.
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(LeftText, CenterText);
    Graphics::setColor(colours_.title);
    Graphics::outTextXY(sampleX_ + 25, sampleY_ + 9, "Title");
}

void ColorOptionsDialog::drawTextBox() {
    Graphics::setFillStyle(SolidFill, colours_.textBox);
    // Has no outline, and lies clear of the cursor frame, which ends at +61, so repainting the box
    // leaves the cursor whole.
    Graphics::bar(sampleX_ + 30, sampleY_ + 66, sampleX_ + 60, sampleY_ + 80);
}

void ColorOptionsDialog::drawText() {
    Graphics::setTextStyle(SmallFont, HorizontalDir, 0);
    Graphics::setTextJustify(LeftText, CenterText);
    Graphics::setColor(colours_.text);
    Graphics::outTextXY(sampleX_ + 34, sampleY_ + 72, "Text");
}

void ColorOptionsDialog::drawCursor() {
    Graphics::setWriteMode(XorPut);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(colours_.cursor);
    // Two frames one pixel apart make a thicker line. They share no pixel; a shared one would be
    // inverted twice and vanish.
    Graphics::rectangle(sampleX_ + 30, sampleY_ + 30, sampleX_ + 60, sampleY_ + 60);
    Graphics::rectangle(sampleX_ + 29, sampleY_ + 29, sampleX_ + 61, sampleY_ + 61);
    // Without the return to CopyPut, the outlines drawn later would be mixed with what lies
    // beneath them.
    Graphics::setWriteMode(CopyPut);
}
