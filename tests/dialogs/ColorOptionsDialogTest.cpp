/*
 * Checks the colour options by reading pixels from the small sample desk that the dialog draws, as
 * well as the settings and TB.GNF it leaves behind. Each hot key steps one colour in the dialog's
 * own set and redraws part of the sample; the running desk changes only on OK. Colours are stored
 * as numbers that may pass 15, while the screen shows their low four bits. The cursor is drawn by
 * exclusive-or, so its pixels depend on the background below it, and the order of redrawing
 * matters.
 */
#include "dialogs/ColorOptionsDialog.h"

#include "dialogs/OptionsFixture.h"
#include "support/Screenshot.h"
#include "ui/TitleBar.h"
#include "ui/WindowFrame.h"

namespace {

using Colours = ColorOptionsDialog::Colours;

class ColorOptionsTest : public OptionsFixture {
  protected:
    ColorOptionsDialog* openDialog() {
        dialog = new ColorOptionsDialog(testDeskState());
        return dialog;
    }
    // Offsets count from the corner of the sample desk, so the same numbers serve both screen
    // heights.
    int sample(int dx, int dy) const {
        return Graphics::getPixel(dialog->sampleX() + dx, dialog->sampleY() + dy);
    }
    // The whole sample desk, row by row.
    std::vector<int> samplePixels() const {
        // Both ends are included, which makes 91 * 91 = 8281 pixels.
        std::vector<int> px;
        for (int dy = 0; dy <= 90; ++dy)
            for (int dx = 0; dx <= 90; ++dx)
                px.push_back(sample(dx, dy));
        return px;
    }
    // Any pixel of colour c inside the title bar's text area.
    bool titleTextIn(int colour) const {
        // Searches for a single pixel of the colour, so the tests do not depend on the shape of
        // the letters. The area lies inside the bar, and it says nothing useful when bar and title
        // share a colour.
        for (int dy = 4; dy <= 13; ++dy)
            for (int dx = 25; dx < 65; ++dx)
                if (sample(dx, dy) == colour) return true;
        return false;
    }

    ColorOptionsDialog* dialog = nullptr;
};

TEST_F(ColorOptionsTest, OpensWithTheRunningColoursAndTheFocusOnTitle) {
    struct Screen {
        Adapter adapter;
        int top;
    };
    for (const Screen s : {Screen{Adapter::Vga, 117}, Screen{Adapter::Ega, 58}}) {
        SCOPED_TRACE(s.top);
        openScreen(s.adapter);
        testDeskState().settings = DeskSettings{};
        // With 9 the cursor differs in every bit from the background 6: 6 ^ 9 = 15.
        testDeskState().settings.cursorColor = 9;
        openDialog();
        EXPECT_EQ(dialog->x(), 180);
        EXPECT_EQ(dialog->y(), s.top);
        EXPECT_EQ(dialog->width(), 279);
        EXPECT_EQ(dialog->height(), 245);
        EXPECT_EQ(dialog->frame()->titleBar()->text(), "Color Options");
        EXPECT_EQ(dialog->sampleX(), 202);
        EXPECT_EQ(dialog->sampleY(), s.top + 135);
        ASSERT_EQ(dialog->lastIndex(), 7);
        EXPECT_EQ(control(dialog, 7)->x(), 222);
        EXPECT_EQ(control(dialog, 7)->y(), s.top + 59);
        // The six colour buttons stand in one column 30 apart, from top + 50 to top + 200. Control
        // 2, which has the focus, is the second of them.
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(control(dialog, i)->x(), 309);
            EXPECT_EQ(control(dialog, i)->y(), s.top + 20 + 30 * i);
        }
        EXPECT_EQ(dialog->focusedIndex(), 2);

        // Defaults: bar 4, background 6, title and text box 63 (white), text 0.
        EXPECT_EQ(sample(5, 3), 4);
        EXPECT_EQ(sample(0, 50), 0); // outline
        EXPECT_EQ(sample(10, 40), 6);
        // The stored 63 appears as 15, since 63 & 15 = 15.
        EXPECT_EQ(sample(31, 67), 15);
        EXPECT_TRUE(titleTextIn(15));
        EXPECT_EQ(sample(30, 45), 6 ^ 9); // the cursor, exclusive-or on the background
        EXPECT_EQ(sample(29, 45), 6 ^ 9);
        // The cursor frame is two pixels thick and starts at 29, so the column before it must show
        // the plain background.
        EXPECT_EQ(sample(28, 45), 6);
        destroyAllWindows();
    }
}

// Each button, by its hot key, steps its own colour and no other.
TEST_F(ColorOptionsTest, EachButtonStepsItsOwnColour) {
    struct Case {
        int scan;
        // A pointer to a member lets each case name the one colour it changes. The loop can then
        // step that colour in a copy and compare all six.
        std::int16_t Colours::*colour;
        int before, after;
    };
    const Case cases[] = {
        {Scan::AltG, &Colours::background, 6, 7}, {Scan::AltT, &Colours::title, 63, 64},
        {Scan::AltB, &Colours::bar, 4, 5},        {Scan::AltX, &Colours::text, 0, 1},
        {Scan::AltE, &Colours::textBox, 63, 64},  {Scan::AltC, &Colours::cursor, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scan);
        openDialog();
        // A copy and not a reference: the key press changes the dialog's own colours, and the old
        // ones are still needed.
        const Colours start = dialog->colours();
        EXPECT_EQ(start.*c.colour, c.before);
        press(scanKey(c.scan));
        Colours expected = start;
        expected.*c.colour = static_cast<std::int16_t>(c.after);
        const Colours& now = dialog->colours();
        EXPECT_EQ(now.background, expected.background);
        EXPECT_EQ(now.text, expected.text);
        EXPECT_EQ(now.bar, expected.bar);
        EXPECT_EQ(now.title, expected.title);
        EXPECT_EQ(now.textBox, expected.textBox);
        EXPECT_EQ(now.cursor, expected.cursor);
        destroyAllWindows();
    }
}

TEST_F(ColorOptionsTest, StepsCountUpAndFifteenComesBackToZero) {
    EXPECT_EQ(ColorOptionsDialog::nextColour(0), 1);
    EXPECT_EQ(ColorOptionsDialog::nextColour(14), 15);
    EXPECT_EQ(ColorOptionsDialog::nextColour(15), 0);
    // Only 15 itself goes back to 0; 63 simply counts on. As 64 & 15 = 0, the next colour after
    // white is black either way.
    EXPECT_EQ(ColorOptionsDialog::nextColour(63), 64); // shows black after white
    // The largest 16-bit value must also step to a colour that shows as black, whatever number
    // stands for it.
    EXPECT_EQ(ColorOptionsDialog::nextColour(32767) & 15, 0);
}

// Sixteen presses of Background run through every colour back to the start,
// and the cursor stays visible on every fresh background.
TEST_F(ColorOptionsTest, BackgroundRunsThroughAllColoursWithTheCursorKeptOnTop) {
    testDeskState().settings.cursorColor = 12;
    openDialog();
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        press(Key::AltG);
        // Starting from 6, the ninth press reaches 15, the tenth wraps to 0 and the sixteenth is
        // back at 6.
        const int bg = (6 + i) % 16;
        EXPECT_EQ(dialog->colours().background, bg);
        EXPECT_EQ(sample(10, 40), bg);
        // One point on the top edge of the cursor and one on the right. A fresh background wipes
        // the cursor out, so it has to be drawn again with the new colour below it.
        EXPECT_EQ(sample(45, 30), bg ^ 12);
        EXPECT_EQ(sample(61, 50), bg ^ 12);
        EXPECT_EQ(sample(31, 67), 15); // text box put back
    }
    EXPECT_EQ(dialog->colours().background, 6);
}

// Redrawing piece by piece must leave the same picture as drawing the whole
// sample afresh with the colours reached.
TEST_F(ColorOptionsTest, PieceByPieceRedrawsMatchAFreshSample) {
    openDialog();
    // The keys are mixed so that the parts are redrawn in changing order over each other. A part
    // that painted over its neighbour and did not restore it would show up against the full
    // redraw.
    const int presses[] = {Scan::AltC, Scan::AltC, Scan::AltX, Scan::AltE, Scan::AltB, Scan::AltT,
                           Scan::AltG, Scan::AltC, Scan::AltE, Scan::AltX, Scan::AltB, Scan::AltG};
    for (int scan : presses)
        press(scanKey(scan));
    const std::vector<int> stepped = samplePixels();
    // The full redraw must lay the background down before the cursor; a second exclusive-or over
    // the old cursor would erase it.
    dialog->draw();
    EXPECT_EQ(samplePixels(), stepped);
}

TEST_F(ColorOptionsTest, PressingCursorLeavesNoTraceOfTheOldColour) {
    testDeskState().settings.backgroundColor = 2;
    testDeskState().settings.cursorColor = 3;
    openDialog();
    press(Key::AltC);
    for (int dy = 29; dy <= 61; ++dy)
        for (int dx = 29; dx <= 61; ++dx) {
            // One press takes the cursor from 3 to 4, so its pixels must be 2 ^ 4 = 6. If the old
            // cursor were not removed first, they would be 2 ^ 3 ^ 4 = 5. The inside of the frame
            // has to stay plain 2.
            const bool frame = dx <= 30 || dx >= 60 || dy <= 30 || dy >= 60;
            ASSERT_EQ(sample(dx, dy), frame ? (2 ^ 4) : 2) << dx << "," << dy;
        }
}

TEST_F(ColorOptionsTest, WhiteAtSixtyThreeTurnsBlackWithOnePress) {
    openDialog();
    EXPECT_TRUE(titleTextIn(15));
    EXPECT_EQ(sample(59, 79), 15);
    press(Key::AltT);
    press(Key::AltE);
    EXPECT_TRUE(titleTextIn(0));
    EXPECT_FALSE(titleTextIn(15));
    EXPECT_EQ(sample(31, 67), 0);
}

TEST_F(ColorOptionsTest, OkSavesTheColoursAndWritesTheOtherGroupsBackFromTheFile) {
    putGnf(sampleGnf());
    // The file was not read into the running settings, so the two differ. That shows where each
    // line comes from: the colours from the dialog, the rest from the file.
    openDialog();
    press(Key::AltG); // 6 -> 7
    press(Key::AltT); // 63 -> 64
    press(Key::AltC); // 7 -> 8
    press(Key::AltC); // 8 -> 9
    press(Key::AltO);

    std::vector<std::string> expected = sampleGnf();
    const char* colours[6] = {"7", "0", "4", "64", "63", "9"};
    for (int i = 0; i < 6; ++i)
        expected[6 + i] = colours[i];
    EXPECT_EQ(gnfLines(), expected);
    const DeskSettings& s = testDeskState().settings;
    EXPECT_EQ(s.backgroundColor, 7);
    EXPECT_EQ(s.titleColor, 64);
    EXPECT_EQ(s.cursorColor, 9);
    EXPECT_EQ(s.stopButton, 1); // the running options stay; the file's 0 is not taken
    EXPECT_EQ(s.blankMinutes, "10");
    EXPECT_EQ(testDeskState().deskChanged, 1);
    EXPECT_EQ(topWindow(), nullptr);
}

TEST_F(ColorOptionsTest, OkWithoutTbGnfWritesDefaultsBesideTheColours) {
    // Two running options are moved away from their defaults, yet the new file holds the defaults
    // for both. Only the bar, stepped from 4 to 5, differs from a file of plain defaults.
    testDeskState().settings.stopButton = 0;
    testDeskState().settings.blankerOn = 1;
    openDialog();
    press(Key::AltB);
    press(Key::AltO);
    const std::vector<std::string> expected = {"1",        "1", "1",  "1",  "1", "1", "6",
                                               "0",        "5", "63", "63", "7", "0", "1",
                                               "Tovandel", "",  "",   "10", "",  ""};
    EXPECT_EQ(gnfLines(), expected);
}

TEST_F(ColorOptionsTest, CancelAfterSeveralPressesChangesNothing) {
    putGnf(sampleGnf());
    const std::string before = bytes("TB.GNF");
    openDialog();
    for (int scan : {Scan::AltG, Scan::AltT, Scan::AltB, Scan::AltX, Scan::AltE, Scan::AltC})
        press(scanKey(scan));
    press(Key::Esc);
    EXPECT_EQ(topWindow(), nullptr);
    EXPECT_EQ(bytes("TB.GNF"), before);
    // All six colours were stepped, but only in the dialog's own set. The running settings must
    // still equal fresh defaults, and the desk is not asked to redraw.
    EXPECT_EQ(fields(testDeskState().settings), fields(DeskSettings{}));
    EXPECT_EQ(testDeskState().deskChanged, 0);
}

// Over the desk: the picture for the documentation, and the desk put back
// exactly as it was when the dialog goes.
TEST_F(ColorOptionsTest, ClosingPutsTheDeskBackAsItWas) {
    writeDemoPage({0, 1, 2, 5, 6});
    showDesk();
    const auto desk = screen();
    openDialog();
    // Two presses take the cursor from 7 to 9, so the exclusive-or drawing has been undone and
    // redone before the desk is compared.
    press(Key::AltC);
    press(Key::AltC);
    screenshot::save("colors");
    EXPECT_TRUE(screen() != desk);
    press(Key::Esc);
    EXPECT_TRUE(screen() == desk);
}

} // namespace
