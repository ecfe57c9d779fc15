#include "icons/IconPainterFixture.h"

namespace {

// A user's session: a picture painted with the mouse and the keyboard,
// written, wiped with Fill All and read back.
class IconPainterRoundTripTest : public IconPainterFixture {
  protected:
    void SetUp() override {
        IconPainterFixture::SetUp();
        openPainter();
        expected.fill({});
        for (auto& column : expected)
            column.fill(8);
    }
    View* control(int position) {
        painter->controls().goFirst();
        for (int i = 0; i < position; ++i)
            painter->controls().goNext();
        return painter->controls().currentItem();
    }
    void clickControl(int position) {
        View* v = control(position);
        click(v->x() + 5, v->y() + 5);
    }

    std::array<std::array<int, 32>, 32> expected{};
};

TEST_F(IconPainterRoundTripTest, APaintedPictureIsWrittenByteForByteAndReadsBackAfterFillAll) {
    // Mouse: colour 1, a click in the top left cell and a stroke along row 3.
    clickControl(1 + 1);
    click(cellX(0), cellY(0));
    expected[0][0] = 1;
    painter->mouseButton(cellX(4), cellY(3), 1);
    for (int x = cellX(4); x <= cellX(9); x += 2)
        painter->mouseMove(x, cellY(3));
    painter->mouseButton(cellX(9), cellY(3), 0);
    for (int c = 4; c <= 9; ++c)
        expected[c][3] = 1;

    // Keyboard: Space leaves the canvas for colour 0; Right and six Downs
    // reach colour 14, chosen with Enter. Back on the canvas, whose cursor
    // stayed on the last painted cell (9, 3), a line down column 9 and one
    // cell in the far corner.
    press(Space);
    press(Right);
    for (int i = 0; i < 6; ++i)
        press(Down);
    press(Enter);
    ASSERT_EQ(testDeskState().paintColour, 14);
    press(Space);
    ASSERT_EQ(painter->focusedIndex(), IconPainterDialog::Canvas);
    for (int i = 0; i < 4; ++i)
        press(CtrlPageDown);
    for (int r = 3; r < 7; ++r)
        expected[9][r] = 14;
    for (int i = 0; i < 30; ++i) {
        press(Right);
        press(Down);
    }
    press(Enter);
    expected[31][31] = 14;

    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(picture(x, y), expected[x][y]) << x << "," << y;

    // Write it.
    press(AltW);
    type("A:\\ART");
    press(Enter);
    expectMessage("Icon file saved.");
    dismissMessage();
    std::vector<std::uint8_t> file{31, 31, 3};
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; y += 2)
            file.push_back(static_cast<std::uint8_t>(expected[x][y] << 4 | expected[x][y + 1]));
    ASSERT_EQ(file.size(), 515u);
    EXPECT_EQ(fileBytes("ART.ICN"), file);

    // Wipe it with Fill All, then read it back.
    clickControl(1 + 0);
    clickControl(18);
    ASSERT_EQ(picture(0, 0), 0);
    ASSERT_EQ(shownCell(9, 5), 0);
    press(AltR);
    type("a:\\art");
    press(Enter);
    ASSERT_EQ(topWindow(), painter);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            ASSERT_EQ(picture(x, y), expected[x][y]) << x << "," << y;
            ASSERT_EQ(shownCell(x, y), expected[x][y]) << x << "," << y;
            ASSERT_EQ(shownPreview(x, y), expected[x][y]) << x << "," << y;
        }
}

} // namespace
