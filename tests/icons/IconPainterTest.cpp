#include "icons/IconPainterFixture.h"

#include "icons/ReadIconDialog.h"
#include "icons/WriteIconDialog.h"
#include "ui/PasswordScramble.h"

namespace {

class IconPainterTest : public IconPainterFixture {
  protected:
    void SetUp() override {
        IconPainterFixture::SetUp();
        openPainter();
    }
    static int middle() { return Graphics::maxY() / 2; }
    // Cells of the picture in a colour.
    static int cellsOf(int colour) {
        int n = 0;
        for (const auto& column : testSession().iconPicture)
            for (std::int16_t c : column)
                n += c == colour;
        return n;
    }
    // The cursor square is drawn on the grid lines around its cell.
    bool cursorAt(int column, int row) const {
        const int left = canvas->cellLeft() + 7 * column, top = canvas->cellTop() + 7 * row;
        return pixel(left, top + 3) == 11 && pixel(left + 7, top + 3) == 11 &&
               pixel(left + 3, top) == 11 && pixel(left + 3, top + 7) == 11;
    }
    int cursorPixels() const {
        int n = 0;
        for (int y = canvas->y(); y <= canvas->y() + 244; ++y)
            for (int x = canvas->x(); x <= canvas->x() + 244; ++x)
                n += pixel(x, y) == 11;
        return n;
    }
    void focusCanvas() {
        painter->focusControl(IconPainterDialog::FirstColour);
        press(Space);
        ASSERT_EQ(painter->focusedIndex(), IconPainterDialog::Canvas);
    }
    // Centre of a control by position.
    void clickControl(int position) {
        painter->controls().goFirst();
        for (int i = 0; i < position; ++i)
            painter->controls().goNext();
        View* v = painter->controls().currentItem();
        click(v->x() + 5, v->y() + 5);
    }
};

// The screen coordinates relative to the cell area's corner, and the cell
// they paint (-1: none, the cursor stays at (16, 16)).
TEST_F(IconPainterTest, AClickPaintsTheCellRightOfOrBelowAGridLineAndTheMarginNothing) {
    struct Case {
        int dx, dy, column, row;
    };
    const Case cases[] = {
        {28, 3, 4, 0},                        // the line between columns 3 and 4
        {3, 7, 0, 1},                         // the line between rows 0 and 1
        {0, 0, 0, 0},                         // the outline around the cells
        {223, 223, 31, 31}, {-1, 50, -1, -1}, // the margin, left
        {224, 50, -1, -1},                    // the outline's right line lies outside the cells
        {50, -10, -1, -1},                    // the canvas's top edge
        {50, 224, -1, -1},
    };
    testDeskState().paintColour = 4;
    for (const Case& c : cases) {
        fillPixels(testSession().iconPicture, 8);
        canvas->draw();
        painter->focusControl(IconPainterDialog::Canvas);
        click(canvas->cellLeft() + c.dx, canvas->cellTop() + c.dy);
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        if (c.column < 0) {
            EXPECT_EQ(cellsOf(4), 0);
            EXPECT_EQ(canvas->cursorColumn(), 16);
            EXPECT_EQ(canvas->cursorRow(), 16);
            continue;
        }
        EXPECT_EQ(cellsOf(4), 1);
        EXPECT_EQ(picture(c.column, c.row), 4);
        EXPECT_EQ(shownCell(c.column, c.row), 4);
        EXPECT_EQ(shownPreview(c.column, c.row), 4);
        EXPECT_EQ(canvas->cursorColumn(), c.column);
        EXPECT_EQ(canvas->cursorRow(), c.row);
        EXPECT_TRUE(cursorAt(c.column, c.row));
        // The next case starts from the middle again.
        canvas->showFocus(0);
        delete painter;
        destroyClosedWindows();
        openPainter();
    }
}

// The pointer is seen only now and then: a quick sweep paints every cell on
// the straight line between two sightings, along a row, across a diagonal,
// and out past the canvas's edge, where it stops.
TEST_F(IconPainterTest, SweepingWithTheButtonHeldPaintsEveryCellCrossed) {
    clickControl(1 + 12); // colour 12
    ASSERT_EQ(testDeskState().paintColour, 12);
    const auto stroke = [&](std::initializer_list<std::pair<int, int>> points) {
        auto at = points.begin();
        painter->mouseButton(at->first, at->second, 1);
        for (++at; at != points.end(); ++at)
            painter->mouseMove(at->first, at->second);
        painter->mouseButton((points.end() - 1)->first, (points.end() - 1)->second, 0);
    };
    stroke({{cellX(2), cellY(5)}, {cellX(9), cellY(5)}, {cellX(20), cellY(5)}});
    stroke({{cellX(0), cellY(10)}, {cellX(9), cellY(19)}});
    stroke({{cellX(25), cellY(25)}, {canvas->x() + 300, cellY(25)}});
    int expectedCells = 0;
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            const bool painted = (r == 5 && c >= 2 && c <= 20) ||
                                 (r >= 10 && r <= 19 && c == r - 10) || (r == 25 && c >= 25);
            expectedCells += painted;
            const int expected = painted ? 12 : 8;
            ASSERT_EQ(picture(c, r), expected) << c << "," << r;
            ASSERT_EQ(shownCell(c, r), expected) << c << "," << r;
            ASSERT_EQ(shownPreview(c, r), expected) << c << "," << r;
        }
    EXPECT_EQ(cellsOf(12), expectedCells);
}

TEST_F(IconPainterTest, KeysMoveTheCursorAndCtrlKeysPaintThenMove) {
    testDeskState().paintColour = 2;
    focusCanvas();
    EXPECT_TRUE(cursorAt(16, 16));
    press(Right);
    EXPECT_TRUE(cursorAt(17, 16));
    EXPECT_FALSE(cursorAt(16, 16)); // the grid line is back
    EXPECT_EQ(pixel(canvas->cellLeft() + 7 * 16, cellY(16)), 0);
    EXPECT_EQ(cellsOf(2), 0);

    struct Step {
        std::uint16_t key;
        int paintedColumn, paintedRow, column, row;
    };
    const Step steps[] = {
        {CtrlRight, 17, 16, 18, 16},  {CtrlLeft, 18, 16, 17, 16}, {CtrlPageDown, 17, 16, 17, 17},
        {CtrlPageUp, 17, 17, 17, 16}, {Enter, 17, 16, 17, 16},
    };
    for (const Step& s : steps) {
        fillPixels(testSession().iconPicture, 8);
        press(s.key);
        EXPECT_EQ(cellsOf(2), 1) << std::hex << s.key;
        EXPECT_EQ(picture(s.paintedColumn, s.paintedRow), 2) << std::hex << s.key;
        EXPECT_EQ(shownPreview(s.paintedColumn, s.paintedRow), 2);
        EXPECT_EQ(canvas->cursorColumn(), s.column);
        EXPECT_EQ(canvas->cursorRow(), s.row);
        EXPECT_TRUE(cursorAt(s.column, s.row));
    }
}

// At each edge the arrow stops and the Ctrl key paints nothing.
TEST_F(IconPainterTest, EdgesStopTheCursorAndTheCtrlKeys) {
    struct Edge {
        std::uint16_t arrow, ctrl;
        int column, row;
    };
    const Edge edges[] = {{Right, CtrlRight, 31, 16},
                          {Left, CtrlLeft, 0, 16},
                          {Up, CtrlPageUp, 16, 0},
                          {Down, CtrlPageDown, 16, 31}};
    testDeskState().paintColour = 2;
    focusCanvas();
    for (const Edge& e : edges) {
        for (int i = 0; i < 40; ++i)
            press(e.arrow);
        EXPECT_EQ(canvas->cursorColumn(), e.column);
        EXPECT_EQ(canvas->cursorRow(), e.row);
        press(e.ctrl);
        EXPECT_EQ(cellsOf(2), 0) << std::hex << e.ctrl;
        EXPECT_EQ(canvas->cursorColumn(), e.column);
        EXPECT_EQ(canvas->cursorRow(), e.row);
        EXPECT_TRUE(cursorAt(e.column, e.row));
        // Back to the middle for the next edge.
        while (canvas->cursorColumn() != 16)
            press(canvas->cursorColumn() < 16 ? Right : Left);
        while (canvas->cursorRow() != 16)
            press(canvas->cursorRow() < 16 ? Down : Up);
    }
}

TEST_F(IconPainterTest, WithTheCursorOptionOffNoCursorShowsAndEnterDoesNothing) {
    delete painter;
    testDeskState().settings.cursorMark = 0;
    fillPixels(testSession().iconPicture, 8);
    below->draw();
    openPainter();
    testDeskState().paintColour = 2;
    focusCanvas();
    press(Right);
    press(Enter);
    EXPECT_EQ(cursorPixels(), 0);
    EXPECT_EQ(cellsOf(2), 0);
    painter->focusControl(1 + 5);
    press(Enter);
    EXPECT_EQ(testDeskState().paintColour, 2);
    // The mouse still paints, and still without a cursor.
    click(cellX(3), cellY(3));
    EXPECT_EQ(picture(3, 3), 2);
    EXPECT_EQ(cursorPixels(), 0);
}

// Positions: 0 leave, 1-8 colours 0-7, 9-16 colours 8-15, 17 canvas, 18-20
// the caption buttons.
TEST_F(IconPainterTest, SpaceAndArrowKeysJumpTheFocus) {
    struct Case {
        int from;
        std::uint16_t key;
        int to;
    };
    // Left and Right change the position by 8, from 3 (colour 2) to 11 (colour 10), and wrap
    // round, so both lead from 3 to 11. Up and Down go through positions 1 to 16 as one ring. On
    // the canvas and the caption button tried here the arrows leave the focus alone.
    const Case cases[] = {
        {5, Space, 17}, {17, Space, 1}, {16, Space, 17}, {18, Space, 1},
        {0, Space, 1},  {1, Up, 16},    {2, Up, 1},      {16, Down, 1},
        {8, Down, 9},   {3, Right, 11}, {11, Left, 3},   {11, Right, 3},
        {3, Left, 11},  {17, Up, 17},   {17, Left, 17},  {19, Down, 19},
    };
    for (const Case& c : cases) {
        painter->focusControl(c.from);
        press(c.key);
        EXPECT_EQ(painter->focusedIndex(), c.to)
            << std::hex << c.key << " from " << std::dec << c.from;
    }
}

TEST_F(IconPainterTest, ColourButtonsChooseTheColourAndTheSampleShowsIt) {
    const int sampleX = 100, sampleY = middle() - 91;
    EXPECT_EQ(pixel(sampleX, sampleY), 8);
    EXPECT_EQ(pixel(70, middle() - 101), 0); // the outline
    press(Right);                            // colour 8
    for (int i = 0; i < 4; ++i)
        press(Down);
    press(Enter);
    EXPECT_EQ(testDeskState().paintColour, 12);
    EXPECT_EQ(pixel(sampleX, sampleY), 12);
    clickControl(1 + 3);
    EXPECT_EQ(testDeskState().paintColour, 3);
    EXPECT_EQ(pixel(sampleX, sampleY), 3);
    EXPECT_EQ(painter->focusedIndex(), 1 + 3);
}

TEST_F(IconPainterTest, FillAllPaintsEveryCellAndEveryPreviewPixel) {
    clickControl(1 + 4);
    clickControl(18);                      // Fill All
    EXPECT_EQ(painter->focusedIndex(), 1); // back on the first colour
    EXPECT_EQ(cellsOf(4), 32 * 32);
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 32; ++r) {
            ASSERT_EQ(shownCell(c, r), 4) << c << "," << r;
            ASSERT_EQ(shownPreview(c, r), 4) << c << "," << r;
        }
    testDeskState().paintColour = 9;
    focusCanvas();
    press(AltF);
    EXPECT_EQ(cellsOf(9), 32 * 32);
    EXPECT_EQ(shownCell(31, 31), 9);
    EXPECT_EQ(shownPreview(0, 0), 9);
    EXPECT_TRUE(cursorAt(16, 16)); // the redraw keeps the cursor
}

TEST_F(IconPainterTest, ClosingRedrawsTheWindowBelowAndReopeningKeepsPictureAndColour) {
    clickControl(1 + 5);
    const int x = cellX(7), y = cellY(9);
    click(x, y);
    const int drawsBefore = below->draws;
    press(Esc);
    EXPECT_EQ(topWindow(), below);
    EXPECT_EQ(below->draws, drawsBefore + 1);
    EXPECT_EQ(pixel(x, y), 6); // the window below is back

    openPainter();
    EXPECT_EQ(testDeskState().paintColour, 5);
    EXPECT_EQ(shownCell(7, 9), 5);
    EXPECT_EQ(shownPreview(7, 9), 5);
    EXPECT_EQ(pixel(100, middle() - 91), 5);
    clickControl(0); // the leave button
    EXPECT_EQ(topWindow(), below);
}

TEST_F(IconPainterTest, DiskAccessGovernsTheButtonsAndNotTheKeys) {
    testDeskState().settings.diskAccess = 0;
    for (int button : {19, 20}) {
        tones().clear();
        clickControl(button);
        EXPECT_TRUE(refused()) << button;
        EXPECT_EQ(topWindow(), painter);
    }
    tones().clear();
    press(AltW);
    EXPECT_NE(dynamic_cast<WriteIconDialog*>(topWindow()), nullptr);
    press(Esc);
    press(AltR);
    EXPECT_NE(dynamic_cast<ReadIconDialog*>(topWindow()), nullptr);
    press(Esc);
    EXPECT_TRUE(tones().empty());

    testDeskState().settings.diskAccess = 1;
    clickControl(19);
    EXPECT_NE(dynamic_cast<ReadIconDialog*>(topWindow()), nullptr);
    press(Esc);
    clickControl(20);
    EXPECT_NE(dynamic_cast<WriteIconDialog*>(topWindow()), nullptr);
    press(Esc);
    EXPECT_EQ(topWindow(), painter);
}

// The prompts are the desk's; here a stand-in notes what it was asked for.
TEST_F(IconPainterTest, WithADeskPasswordTheKeysAskAndTheReturnKeysCheckAgain) {
    static std::vector<std::uint16_t> asked;
    asked.clear();
    testDeskState().settings.deskPassword = PasswordScramble::scramble("SECRET");
    testDeskState().enteredText = "LEFTOVER";

    // No prompt to ask with: refused.
    press(AltR);
    EXPECT_TRUE(refused());
    EXPECT_EQ(topWindow(), painter);

    painter->close();
    destroyClosedWindows();
    prompter = [](std::uint16_t key) { asked.push_back(key); };
    openPainter();
    press(AltR);
    press(AltW);
    EXPECT_EQ(asked, (std::vector<std::uint16_t>{AltS, AltH}));
    EXPECT_EQ(testDeskState().enteredText, "");
    EXPECT_EQ(topWindow(), painter);

    // A prompt answered wrongly sends its key back: asked again.
    testDeskState().enteredText = PasswordScramble::scramble("WRONG");
    press(AltS);
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(topWindow(), painter);

    // Answered rightly: the dialog opens and the answer is used up.
    testDeskState().enteredText = PasswordScramble::scramble("SECRET");
    press(AltH);
    EXPECT_NE(dynamic_cast<WriteIconDialog*>(topWindow()), nullptr);
    EXPECT_EQ(testDeskState().enteredText, "");
    press(Esc);

    // A password accepted earlier in the run still counts for the keys.
    testDeskState().enteredText = PasswordScramble::scramble("secret");
    press(AltR);
    EXPECT_NE(dynamic_cast<ReadIconDialog*>(topWindow()), nullptr);
    EXPECT_EQ(testDeskState().enteredText, PasswordScramble::scramble("secret"));
    EXPECT_EQ(asked.size(), 3u);
}

} // namespace
