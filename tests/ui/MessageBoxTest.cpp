/*
 * Checks the size, drawing, keys and closing of the message box on a real VGA screen buffer. A box
 * is created with new and becomes the top window by itself. Input goes to it through topWindow(),
 * and closing it uncovers the base desk and puts the box on the pendingDeletion() list, which the
 * fixture empties.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bios/KeyCodes.h"
#include "support/ControlScreen.h"
#include "support/StandInDesk.h"
#include "ui/Button.h"
#include "ui/MessageBox.h"

using controlscreen::countColour;
using controlscreen::pixel;

namespace {

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        base = new StandInDesk(true);
    }
    // Frees the boxes a test closed, then closes those still open, which queues them for the
    // second pass. The list is cleared after each pass so that no freed pointer stays in it. The
    // base goes last, and topWindow() is reset because it would still point to it.
    void TearDown() override {
        for (Dialog* d : pendingDeletion())
            delete d;
        pendingDeletion().clear();
        while (topWindow() && topWindow() != base)
            topWindow()->close();
        for (Dialog* d : pendingDeletion())
            delete d;
        pendingDeletion().clear();
        delete base;
        topWindow() = nullptr;
    }
    Dialog* base = nullptr;
};

// 20 characters of 8 pixels plus 30 make 190, and 320 - 95 gives x = 225. The white strip keeps 10
// pixels from either side, 235 to 405.
TEST_F(MessageBoxTest, TwentyCharactersGiveBoxOf190FromX225WithTextCentred) {
    auto* box = new MessageBox("Message", "MMMMMMMMMMMMMMMMMMMM");
    EXPECT_EQ(topWindow(), box);
    EXPECT_EQ(box->x(), 225);
    EXPECT_EQ(box->y(), 150);
    EXPECT_EQ(box->width(), 190);
    EXPECT_EQ(box->height(), 75);
    EXPECT_EQ(pixel(235, 190), 15); // the white strip
    EXPECT_EQ(pixel(405, 215), 15);
    EXPECT_EQ(pixel(234, 200), 8);
    EXPECT_EQ(pixel(406, 200), 8);
    EXPECT_EQ(pixel(240, 165), 1); // the close box's square at (232, 157)
    // The limits start outside the screen, so the first black pixel sets all four, and a strip
    // without text fails the checks.
    int left = 640, right = -1, top = 480, bottom = -1;
    for (int y = 190; y <= 215; ++y)
        for (int x = 235; x <= 405; ++x)
            if (pixel(x, y) == 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_EQ(left, 240); // 160 pixels of text centred on x = 320
    EXPECT_GE(right, 397);
    EXPECT_LE(right, 399);
    EXPECT_GE(top, 199);
    EXPECT_LE(bottom, 207);
}

// 76 characters are kept: 608 + 30 = 638 pixels, which just fits the 640 of the screen.
TEST_F(MessageBoxTest, LongTextIsCutToFitTheScreen) {
    auto* box = new MessageBox("Message", std::string(100, 'x'));
    EXPECT_EQ(box->width(), 76 * 8 + 30);
    EXPECT_GE(box->x(), 0);
    EXPECT_LE(box->x() + box->width(), 639);
}

struct KeyCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::uint16_t code;
    bool closes;
};

class MessageBoxKeys : public MessageBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MessageBoxKeys, OnlyEscAndEnterClose) {
    auto* box = new MessageBox("Message", "This page is full.");
    topWindow()->key(GetParam().code);
    if (GetParam().closes) {
        EXPECT_EQ(topWindow(), base);
        // The closed box is queued but not yet deleted, so its pointer can still be looked up.
        EXPECT_NE(std::find(pendingDeletion().begin(), pendingDeletion().end(), box),
                  pendingDeletion().end());
    } else {
        EXPECT_EQ(topWindow(), box);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxKeys,
    ::testing::Values(KeyCase{"Esc", Key::Esc, true}, KeyCase{"Enter", Key::Enter, true},
                      KeyCase{"PgUp", Key::PageUp, false}, KeyCase{"PgDn", Key::PageDown, false},
                      KeyCase{"Letter", 0x1E61, false}, KeyCase{"AltLetter", Key::AltA, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MessageBoxTest, ClickOnCloseBoxCloses) {
    new MessageBox("Message", "Unable to access this drive.");
    // The close box begins 7 pixels inside the window, and 10 more land within it. The x depends
    // on the text length, while y is fixed: 150 + 7 + 10 = 167.
    const int bx = topWindow()->x() + 7 + 10;
    topWindow()->mouseButton(bx, 167, 1);
    topWindow()->mouseButton(bx, 167, 0);
    EXPECT_EQ(topWindow(), base);
}

TEST_F(MessageBoxTest, ClosingRestoresTheScreenUnderTheBox) {
    // Covers more than the box: 18 characters give a width of 174, so it spans x = 233 to 407
    // inside 200 to 440.
    auto area = [] {
        std::vector<int> out;
        for (int y = 150; y <= 225; ++y)
            for (int x = 200; x <= 440; ++x)
                out.push_back(pixel(x, y));
        return out;
    };
    const auto before = area();
    new MessageBox("Message", "This page is full.");
    // Without a visible change here, the comparison after closing would prove nothing.
    EXPECT_NE(area(), before);
    topWindow()->key(Key::Esc);
    EXPECT_EQ(area(), before);
}

} // namespace
