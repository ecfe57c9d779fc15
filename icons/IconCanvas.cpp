#include "icons/IconCanvas.h"

#include <cstdlib>

#include "core/DeskState.h"
#include "iconfile/IconPixels.h"
#include "icons/IconPreview.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"

namespace {
constexpr int gridColour = 0;
constexpr int cursorColour = 59; // shows as yellow: colours count by their low four bits
constexpr int areaSize = IconCanvas::cellCount * IconCanvas::cellSize;

// The arrows move the cell cursor; Ctrl with Left, Right, PgUp or PgDn
// paints the cell under it first.
struct CursorKey {
    int scan, dColumn, dRow;
    bool paints;
};
constexpr CursorKey cursorKeys[] = {
    {Scan::Up, 0, -1, false},        {Scan::Down, 0, 1, false},
    {Scan::Left, -1, 0, false},      {Scan::Right, 1, 0, false},
    {Scan::CtrlLeft, -1, 0, true},   {Scan::CtrlRight, 1, 0, true},
    {Scan::CtrlPageUp, 0, -1, true}, {Scan::CtrlPageDown, 0, 1, true},
};
} // namespace

IconCanvas::IconCanvas(DeskState& state, IconPixels& picture, int x, int y, int previewY)
    : state_(state), picture_(picture) {
    setPosition(x, y);
    setSize(size, size);
    setFill(SolidFill, 56);
    preview_ = new IconPreview(state, picture, x + previewOffset, previewY);
}

IconCanvas::~IconCanvas() {
    delete preview_;
}

void IconCanvas::draw() {
    paintBackground();
    drawGrid();
    const IconPixels& pixels = picture_;
    for (int c = 0; c < cellCount; ++c)
        for (int r = 0; r < cellCount; ++r)
            fillCell(c, r, pixels[c][r]);
    preview_->draw();
    if (cursorShown_) drawCursor(cursorColour);
}

void IconCanvas::drawGrid() {
    const int left = cellLeft(), top = cellTop();
    const int right = left + areaSize, bottom = top + areaSize;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(gridColour);
    Graphics::rectangle(left, top, right, bottom);
    for (int i = 1; i < cellCount; ++i) {
        Graphics::line(left + cellSize * i, top, left + cellSize * i, bottom);
        Graphics::line(left, top + cellSize * i, right, top + cellSize * i);
    }
}

void IconCanvas::fillCell(int column, int row, int colour) {
    const int left = cellLeft() + 1 + cellSize * column, top = cellTop() + 1 + cellSize * row;
    Graphics::setFillStyle(SolidFill, colour);
    Graphics::bar(left, top, left + cellSize - 2, top + cellSize - 2);
}

// A point on a grid line belongs to the cell right of it or below it; the
// margin around the cells paints nothing.
int IconCanvas::mouseButton(int down, int px, int py) {
    if (!down) return 0;
    strokeX_ = px;
    strokeY_ = py;
    if (!inCellArea(px, py)) return 0;
    paintCell((px - cellLeft()) / cellSize, (py - cellTop()) / cellSize);
    return 0;
}

void IconCanvas::mouseLeft() {}

int IconCanvas::key(std::uint16_t code) {
    if (charOf(code) == KeyChar::Enter) {
        paintCell(column_, row_);
        return 0;
    }
    if (charOf(code) != 0) return 0;
    for (const CursorKey& k : cursorKeys) {
        if (k.scan != scanOf(code)) continue;
        if (k.paints)
            paintAndMove(k.dColumn, k.dRow);
        else
            moveCursor(k.dColumn, k.dRow);
        break;
    }
    return 0;
}

// Holding a mouse button and sweeping over the canvas paints every cell the
// pointer passes: the pointer is seen only now and then, so every cell on
// the straight line from where it was seen last is painted, however fast
// the sweep. The canvas itself never moves, so it reports no drag.
int IconCanvas::drag(int, int, int px, int py) {
    const int fromColumn = cellOf(strokeX_ - cellLeft()), fromRow = cellOf(strokeY_ - cellTop());
    const int toColumn = cellOf(px - cellLeft()), toRow = cellOf(py - cellTop());
    strokeX_ = px;
    strokeY_ = py;
    const int dColumn = std::abs(toColumn - fromColumn), dRow = -std::abs(toRow - fromRow);
    const int stepColumn = fromColumn < toColumn ? 1 : -1, stepRow = fromRow < toRow ? 1 : -1;
    int column = fromColumn, row = fromRow, error = dColumn + dRow;
    for (;;) {
        if (onBoard(column, row)) paintCell(column, row);
        if (column == toColumn && row == toRow) break;
        const int twice = 2 * error;
        if (twice >= dRow) {
            error += dRow;
            column += stepColumn;
        }
        if (twice <= dColumn) {
            error += dColumn;
            row += stepRow;
        }
    }
    return 0;
}

// The cell of an offset from the cell area's corner, counting on past its
// edges (a stroke may start or end outside the cells).
int IconCanvas::cellOf(int offset) {
    return offset >= 0 ? offset / cellSize : -((-offset + cellSize - 1) / cellSize);
}

void IconCanvas::showFocus(int on) {
    if (state_.settings.cursorMark != 1) return;
    cursorShown_ = on != 0;
    drawCursor(on ? cursorColour : gridColour);
}

bool IconCanvas::inCellArea(int px, int py) const {
    const int left = cellLeft(), top = cellTop();
    return px >= left && px < left + areaSize && py >= top && py < top + areaSize;
}

void IconCanvas::paintCell(int column, int row) {
    const int colour = state_.paintColour & 15;
    showFocus(0);
    column_ = column;
    row_ = row;
    fillCell(column, row, colour);
    preview_->mouseButton(1, preview_->x() + IconPreview::inset + column,
                          preview_->y() + IconPreview::inset + row);
    picture_[column][row] = static_cast<std::int16_t>(colour);
    showFocus(1);
}

// Switching the cursor off draws its square in the grid colour, which puts
// the grid lines back.
void IconCanvas::drawCursor(int colour) {
    const int left = cellLeft() + cellSize * column_, top = cellTop() + cellSize * row_;
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(colour);
    Graphics::rectangle(left, top, left + cellSize, top + cellSize);
}

void IconCanvas::moveCursor(int dColumn, int dRow) {
    if (!onBoard(column_ + dColumn, row_ + dRow)) return;
    showFocus(0);
    column_ += dColumn;
    row_ += dRow;
    showFocus(1);
}

// At an edge nothing is painted either.
void IconCanvas::paintAndMove(int dColumn, int dRow) {
    if (!onBoard(column_ + dColumn, row_ + dRow)) return;
    paintCell(column_, row_);
    moveCursor(dColumn, dRow);
}

bool IconCanvas::onBoard(int column, int row) {
    return column >= 0 && column < cellCount && row >= 0 && row < cellCount;
}
