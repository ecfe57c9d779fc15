#pragma once
// The painter's drawing surface: the shared icon picture magnified seven
// times as a grid of 32 x 32 cells, a cell cursor that the keyboard moves,
// and the real-size preview, which the canvas owns. A click, a drag or a key
// paints one cell in paintColour, on the screen and in the picture at once.

#include <cstdint>

#include "iconfile/IconPixels.h"
#include "ui/View.h"

class IconPreview;

struct DeskState;

class IconCanvas : public View {
  public:
    static constexpr int cellCount = 32;
    static constexpr int cellSize = 7;
    static constexpr int margin = 10;
    // The cells with a margin on each side.
    static constexpr int size = 2 * margin + cellCount * cellSize;
    static constexpr int previewOffset = 265; // preview x from the canvas x

    // The preview goes to (x + previewOffset, previewY).
    // Paints `picture` in state.paintColour; both outlive the canvas.
    IconCanvas(DeskState& state, IconPixels& picture, int x, int y, int previewY);
    ~IconCanvas() override;

    void draw() override;
    int mouseButton(int down, int px, int py) override;
    void mouseLeft() override;
    int key(std::uint16_t code) override;
    int drag(int fromX, int fromY, int px, int py) override;
    void showFocus(int on) override;

    int cursorColumn() const { return column_; }
    int cursorRow() const { return row_; }
    // The top-left corner of the cell area.
    int cellLeft() const { return x_ + margin; }
    int cellTop() const { return y_ + margin; }
    IconPreview* preview() const { return preview_; }

  private:
    bool inCellArea(int px, int py) const;
    void drawGrid();
    void fillCell(int column, int row, int colour);
    void paintCell(int column, int row);
    void drawCursor(int colour);
    void moveCursor(int dColumn, int dRow);
    void paintAndMove(int dColumn, int dRow);
    static bool onBoard(int column, int row);
    static int cellOf(int offset);

    IconPreview* preview_ = nullptr;
    int column_ = 16, row_ = 16;
    // Whether the cursor is shown, so that a redraw of the grid can put it back.
    bool cursorShown_ = false;
    // Where the pointer of a stroke was seen last.
    int strokeX_ = 0, strokeY_ = 0;
    DeskState& state_;
    IconPixels& picture_;
};
