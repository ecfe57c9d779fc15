#pragma once
// Where a page button dropped by the user may lie. A button dropped over
// another or over the toolbar would hide it, and clicks would go to the one
// on top: it moves to the free grid place nearest to where it was dropped
// instead (and stays put when none is free).

#include <vector>

class ButtonPlacement {
  public:
    struct Corner {
        int x, y;
    };

    // others: the top left corners of the page's other buttons; capacity:
    // the grid places of a page; bottom: the lowest line a button may cover.
    ButtonPlacement(std::vector<Corner> others, int capacity, int bottom);

    // Whether a button with its corner there would lie over the toolbar or
    // over another page button.
    bool taken(Corner corner) const;
    // The free grid place nearest to the corner given, the corner itself when
    // it is free; false (the corner left as it is) when no place is free.
    [[nodiscard]] bool freePlace(Corner& corner) const;

  private:
    std::vector<Corner> others_;
    int capacity_;
    int bottom_;
};
