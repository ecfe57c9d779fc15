/*
 * Paints a 32 by 32 face in the icon painter by simulated clicks, saves it to drive A:, then
 * checks that the same picture comes back in two ways: drawn on a desk button, and read into a
 * newly opened painter. The letter map is the one source of truth, turned into colours by a lookup
 * and compared with the picture in memory, screen pixels and painter cells. The steps build on
 * each other, so the file must be saved before the button or the second painter can use it.
 */
#include "icons/IconPainterFixture.h"

#include "desk/DeskButton.h"
#include "icons/ReadIconDialog.h"
#include "support/TestButtons.h"
#include "support/TestSession.h"

namespace {

// A smiling face: '.' light grey, 'Y' yellow, 'K' black, 'R' dark red,
// 'W' white.
constexpr const char* face[32] = {
    "................................", "................................",
    "...........KKKKKKKKKK...........", ".........KKYYYYYYYYYYKK.........",
    ".......KKYYYYYYYYYYYYYYKK.......", "......KYYYYYYYYYYYYYYYYYYK......",
    ".....KYYYYYYYYYYYYYYYYYYYYK.....", "....KYYYYYYYYYYYYYYYYYYYYYYK....",
    "....KYYYYYYYYYYYYYYYYYYYYYYK....", "...KYYYYYKKKYYYYYYYYKKKYYYYYK...",
    "...KYYYYKWWKKYYYYYYKWWKKYYYYK...", "..KYYYYYKWKKKYYYYYYKWKKKYYYYYK..",
    "..KYYYYYKKKKKYYYYYYKKKKKYYYYYK..", "..KYYYYYYKKKYYYYYYYYKKKYYYYYYK..",
    "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..", "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..",
    "..KYYYYYYYYYYYYYYYYYYYYYYYYYYK..", "..KYYYYKYYYYYYYYYYYYYYYYKYYYYK..",
    "..KYYYYKKYYYYYYYYYYYYYYKKYYYYK..", "..KYYYYYKKYYYYYYYYYYYYKKYYYYYK..",
    "...KYYYYKRKKYYYYYYYYKKRKYYYYK...", "...KYYYYYKRRKKKKKKKKRRKYYYYYK...",
    "....KYYYYYKKRRRRRRRRKKYYYYYK....", "....KYYYYYYYKKKKKKKKYYYYYYYK....",
    ".....KYYYYYYYYYYYYYYYYYYYYK.....", "......KYYYYYYYYYYYYYYYYYYK......",
    ".......KKYYYYYYYYYYYYYYKK.......", ".........KKYYYYYYYYYYKK.........",
    "...........KKKKKKKKKK...........", "................................",
    "................................", "................................",
};

// Any letter without a case counts as 8, the colour the fixture fills the picture with.
int colourOf(char c) {
    switch (c) {
    case 'Y':
        return 11;
    case 'K':
        return 0;
    case 'R':
        return 1;
    case 'W':
        return 15;
    default:
        return 8;
    }
}

class IconPainterDeskButtonTest : public IconPainterFixture {
  protected:
    // The colour buttons follow one other control, so colour 11 is reached by twelve steps from
    // the first.
    void clickColour(int colour) {
        painter->controls().goFirst();
        for (int i = 0; i <= colour; ++i)
            painter->controls().goNext();
        View* v = painter->controls().currentItem();
        click(v->x() + 5, v->y() + 5);
        ASSERT_EQ(testDeskState().paintColour, colour);
    }
    // Clicks every cell of one letter of the face in its colour.
    void paintLetter(char letter) {
        // The map is indexed row first, face[y][x], while the session's picture is column first.
        clickColour(colourOf(letter));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (face[y][x] == letter) click(cellX(x), cellY(y));
    }
};

TEST_F(IconPainterDeskButtonTest, AnIconSavedInThePainterShowsOnADeskButtonWithThatIcon) {
    openPainter();
    // The dots need no clicks, as those cells already hold 8.
    for (char letter : {'Y', 'K', 'R', 'W'})
        paintLetter(letter);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(picture(x, y), colourOf(face[y][x])) << x << "," << y;
    screenshot::save("painter");

    press(AltW);
    // Typed without an extension; the button below finds the file as SMILE.ICN.
    type("A:\\SMILE");
    screenshot::save("writeicon");
    press(Enter);
    expectMessage("Icon file saved.");
    dismissMessage();
    press(Esc);
    ASSERT_EQ(topWindow(), below);

    // A button of the desk naming the new file shows the face.
    ButtonEntry smile = programButton(47, 95, "Smile", "SMILE.EXE", "A:\\SMILE.ICN", "S");
    smile.path = "A:\\";
    auto* button = new DeskButton(testDeskState(), testSession().launcher, smile);
    below->addControl(button);
    button->draw();
    // The icon starts 9 pixels inside the button's corner, so its first pixel is at 56, 104.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(pixel(47 + 9 + x, 95 + 9 + y), colourOf(face[y][x])) << x << "," << y;

    // And the painter reads it back after a Fill All.
    openPainter();
    // Wipes the face first, so that what shows later must come from the file. Cell 12, 12 is black
    // in the face, hence 8 there proves the fill.
    clickColour(8);
    press(AltF);
    ASSERT_EQ(shownCell(12, 12), 8);
    press(AltR);
    type("A:\\SMILE");
    screenshot::save("readicon");
    press(Enter);
    ASSERT_EQ(topWindow(), painter);
    // White (15) in an eye, then black (0) at the mouth's edge in the preview.
    EXPECT_EQ(shownCell(10, 10), colourOf(face[10][10]));
    EXPECT_EQ(shownPreview(22, 21), colourOf(face[21][22]));
}

} // namespace
