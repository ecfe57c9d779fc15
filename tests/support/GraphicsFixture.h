#pragma once
// A test fixture with the screen in graphics mode and the desk's palette, and
// no window open. Closed windows left over by a test are destroyed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "support/Input.h"
#include "ui/Dialog.h"
#include "ui/GraphicsScreen.h"
#include "ui/WindowStack.h"

class GraphicsFixture : public ::testing::Test {
  protected:
    void SetUp() override { openScreen(Adapter::Vga); }
    void TearDown() override {
        destroyClosedWindows();
        topWindow() = nullptr;
        Graphics::setWriteMode(CopyPut);
        screen_.reset();
        Graphics::setAdapter(Adapter::Vga);
    }

    // Graphics started as the desk starts it, on the given card with that
    // card's display forced: cleared to black, with the desk's palette.
    void openScreen(Adapter adapter) {
        screen_.reset();
        Graphics::setAdapter(adapter);
        screen_ = std::make_unique<GraphicsScreen>(
            std::vector<std::string>{"tovandel", adapter == Adapter::Vga ? "V" : "E"});
        Graphics::setWriteMode(CopyPut);
        topWindow() = nullptr;
        destroyClosedWindows();
    }

    // Every window still open, top first, then the closed ones.
    static void destroyAllWindows() {
        destroyClosedWindows();
        for (Dialog* w = topWindow(); w;) {
            Dialog* below = w->previousWindow();
            delete w;
            w = below;
        }
        topWindow() = nullptr;
    }

    static int pixel(int x, int y) { return Graphics::getPixel(x, y); }

    // The whole screen, to compare before and after.
    static std::vector<std::uint8_t> screen() {
        const std::uint8_t* p = Graphics::pixels();
        return std::vector<std::uint8_t>(p, p + Graphics::width() * Graphics::height());
    }

  private:
    std::unique_ptr<GraphicsScreen> screen_;
};
