/*
 * Paints the switch's face from marked_ and changes that flag when the mouse button is released,
 * so a press alone alters only the look.
 */
#include "ui/YesNoToggle.h"

#include "platform/graphics/Graphics.h"
#include "ui/Commands.h"

YesNoToggle::YesNoToggle(int x, int y, int initialState, const std::string& caption,
                         int captionWidth, int hotIndex, int hotKey)
    : CaptionButton(x, y, 50, 25, 8, CmdToggled, caption, captionWidth, hotIndex, hotKey) {
    setMarked(initialState);
}

// The word is written twice, one pixel apart, so the lower copy shows as a shadow.
void YesNoToggle::draw() {
    CaptionButton::draw();
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(CenterText, CenterText);
    const bool yes = marked_ == 1;
    const char* word = yes ? "YES" : "NO";
    Graphics::setColor(yes ? 15 : 0);
    // This copy must go first, so that the second one, up and to the left, lands over it.
    Graphics::outTextXY(x_ + 25, y_ + 14, word);
    Graphics::setColor(yes ? 4 : 15);
    Graphics::outTextXY(x_ + 24, y_ + 13, word);
}

int YesNoToggle::mouseButton(int down, int, int) {
    if (down) {
        Panel::drawPressed();
        return 0;
    }
    drawBorder();
    flip();
    return CmdToggled;
}

void YesNoToggle::flip() {
    // Any value but 1 counts as NO, as in draw(), so a state of 2 flips to 1 and reads YES.
    marked_ = marked_ == 1 ? 0 : 1;
    draw();
}
