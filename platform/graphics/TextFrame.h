#pragma once
// Where a text goes on the screen: its own coordinates (u along the text, v
// down across it, both from 0 at the top-left of its box) mapped to screen
// pixels. Vertical text reads upward, the box turned a quarter left.

struct TextFrame {
    int left = 0; // screen box, after justification
    int top = 0;
    int length = 0; // the text's advance, along u
    bool vertical = false;

    int screenX(int u, int v) const { return vertical ? left + v : left + u; }
    int screenY(int u, int v) const { return vertical ? top + length - 1 - u : top + v; }
};
