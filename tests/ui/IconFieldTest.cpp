#include <gtest/gtest.h>

#include "support/ControlScreen.h"
#include "support/TestIcons.h"
#include "ui/IconField.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

class IconFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        Graphics::setFillStyle(SolidFill, 13);
        Graphics::bar(0, 0, 639, 479);
    }
    testicons::TempIcon icon{"iconfield"};
};

TEST_F(IconFieldTest, DrawsFieldFrameAndTheIconOfTheNamedFile) {
    ASSERT_TRUE(icon.written());
    IconField field(100, 100, 50, icon.path(), "Icon File", 0, 23, 520, 95);
    field.draw();
    EXPECT_EQ(pixel(150, 100), 0);                     // the text field's edge
    EXPECT_EQ(pixel(515, 110), 7);                     // frame left
    EXPECT_EQ(pixel(557, 110), 7);                     // frame right
    EXPECT_EQ(pixel(530, 90), 7);                      // frame top
    EXPECT_EQ(pixel(530, 132), 7);                     // frame bottom
    EXPECT_EQ(countColour(520, 95, 535, 110, 1), 256); // the icon's quarters
    EXPECT_EQ(countColour(536, 95, 551, 110, 4), 256);
    EXPECT_EQ(countColour(520, 111, 535, 126, 2), 256);
    EXPECT_EQ(countColour(536, 111, 551, 126, 14), 256);
    EXPECT_EQ(countColour(516, 91, 556, 131, 8), 41 * 41 - 32 * 32); // the dialogs' face
}

// A name changed to a file that cannot be read: the frame is empty, the
// icon of the name before is gone.
TEST_F(IconFieldTest, AnUnreadableFileShowsAnEmptyFrame) {
    ASSERT_TRUE(icon.written());
    IconField field(100, 100, 50, icon.path(), "Icon File", 0, 23, 520, 95);
    field.draw();
    field.setText("/tmp/no-such-tovandel-icon.ICN");
    field.draw();
    EXPECT_EQ(pixel(515, 110), 7);
    EXPECT_EQ(countColour(516, 91, 556, 131, 8), 41 * 41);
}

TEST_F(IconFieldTest, TypingDoesNotRedrawTheIcon) {
    ASSERT_TRUE(icon.written());
    IconField field(100, 100, 50, "", "Icon File", 0, 23, 520, 95);
    field.draw();
    for (char c : icon.path())
        field.key(static_cast<std::uint8_t>(c));
    EXPECT_EQ(countColour(516, 91, 556, 131, 8), 41 * 41);
    field.draw();
    EXPECT_EQ(countColour(520, 95, 535, 110, 1), 256);
}

} // namespace
