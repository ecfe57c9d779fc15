#pragma once
// A 50 x 50 push button showing a 32 x 32 picture, pressed by the mouse or by
// its Alt-letter key: the toolbar of the desk and the OK and STOP pictures of
// the dialogs. The picture moves one pixel right and down while pressed.

#include <cstdint>
#include <string>

#include "iconfile/IconImage.h"
#include "ui/Button.h"

struct DeskSettings;

class ImageButton : public Button {
  public:
    ImageButton(int x, int y, const std::string& imageFile, int command, int hotKey);

    void draw() override;
    int key(std::uint16_t code) override;
    void drawPressed() override;
    void drawReleased() override;

    // A mark around the button while it has the focus (in the cursor colour,
    // when the Cursor option is on); off unless asked for, since the dialogs'
    // picture buttons are never focused by the keyboard.
    void showFocus(int on) override;
    // From now on the mark follows the Cursor option and colour of
    // `settings`, which outlive the button.
    void marksFocus(const DeskSettings& settings) { focusSettings_ = &settings; }

    int hotKey() const { return hotKey_; }
    const std::string& imageFile() const { return image_.fileName(); }

  protected:
    IconImage image_;
    int hotKey_ = -1;
    const DeskSettings* focusSettings_ = nullptr; // null: no mark
};
