#pragma once
// A colour button with a caption on a white strip to its right, one letter of
// which may be underlined; Alt plus that letter presses the button.

#include <cstdint>
#include <string>

#include "ui/ColourButton.h"

class CaptionButton : public ColourButton {
  public:
    static constexpr std::size_t captionCapacity = 49;

    CaptionButton(int x, int y, int width, int height, int squareColour, int command,
                  const std::string& caption, int captionWidth, int hotIndex, int hotKey);

    void draw() override;
    int key(std::uint16_t code) override;

    const std::string& caption() const { return caption_; }
    int hotKey() const { return hotKey_; }

  protected:
    void drawCaption();

    std::string caption_;
    int captionWidth_ = 0;
    int hotIndex_ = -1;
    int hotKey_ = -1;
};
