#pragma once
// The painter's picture at its real size, beside the magnified canvas: a
// raised 50 x 50 panel with the 32 x 32 pixels inside. The canvas plots each
// painted pixel into it through mouseButton, so it never needs a full redraw
// while painting.

#include "iconfile/IconPixels.h"
#include "ui/Panel.h"

struct DeskState;

class IconPreview : public Panel {
  public:
    static constexpr int size = 50;
    static constexpr int inset = 9; // from the panel's corner to pixel (0, 0)

    // Shows `picture`, plotting in state.paintColour; both outlive it.
    IconPreview(DeskState& state, const IconPixels& picture, int x, int y);
    ~IconPreview() override;

    void draw() override;
    // down set: plots the point (px, py) of the picture area in paintColour.
    int mouseButton(int down, int px, int py) override;

  private:
    DeskState& state_;
    const IconPixels& picture_;
};
