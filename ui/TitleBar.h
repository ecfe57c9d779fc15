#pragma once
// The coloured bar across the top of a window with the window's title
// centred in it: in the large stroked font on a 50-pixel bar, else in the
// 8x8 font.

#include <cstddef>
#include <string>

#include "ui/View.h"

class TitleBar : public View {
  public:
    static constexpr std::size_t titleCapacity = 29;

    // The bar lies margin + 3 pixels inside the frame's left, top and right
    // edges.
    TitleBar(int x, int y, int width, int height, int margin, const std::string& title,
             int barColour, int textColour);

    void draw() override;
    std::string text() override { return title_; }
    void setText(const std::string& text) override;

    void setTextColour(int colour) { textColour_ = colour; }
    int textColour() const { return textColour_; }

  private:
    std::string title_;
    int textColour_ = 15;
};
