#pragma once
// The icon painter on a VGA screen over a plain window, as the desk opens
// it: drive A: is a fresh scratch directory for icon files, the current
// directory holds the toolbar pictures, tones are caught instead of played,
// and input goes to the window on top as the input manager would send it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/DeskState.h"
#include "iconfile/IconPixels.h"
#include "icons/IconCanvas.h"
#include "icons/IconPainterDialog.h"
#include "icons/IconPreview.h"
#include "platform/bios/Bios.h"
#include "platform/bios/KeyCodes.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/dos/Dos.h"
#include "support/GraphicsFixture.h"
#include "support/Input.h"
#include "support/ScratchDrive.h"
#include "support/Screenshot.h"
#include "support/StandInDesk.h"
#include "support/TestDesk.h"
#include "support/TestSession.h"
#include "support/WholeFile.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"

// Keys are named as the keyboard header names them: press(Enter), press(AltO).
using namespace Key;

class IconPainterFixture : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        Dos::setDrive(2);
        EXPECT_TRUE(Dos::changeDirectory(Dos::dosPathOf(TOVANDEL_BIN_DIR)));
        testDeskState() = DeskState{};
        testDeskState().settings = DeskSettings{};
        fillPixels(testSession().iconPicture, 8);
        testDeskState().paintColour = 8;
        tones().clear();
        PlatformHooks::setTones(recordTones);
        below = new StandInDesk;
        below->draw();
    }

    void TearDown() override {
        PlatformHooks::setTones(nullptr);
        destroyAllWindows();
        GraphicsFixture::TearDown();
    }

    // How the painter opened next asks for the desk password (none: refused).
    IconPainterDialog::PasswordPrompter prompter;

    IconPainterDialog* openPainter() {
        painter = new IconPainterDialog(testDeskState(), testSession().iconPicture, prompter,
                                        "Painter", 56, SolidFill);
        canvas = painter->canvas();
        return painter;
    }

    // The middle of a cell on the screen.
    int cellX(int column) const { return canvas->cellLeft() + 7 * column + 3; }
    int cellY(int row) const { return canvas->cellTop() + 7 * row + 3; }
    // What the screen shows for a cell: its interior colour and its preview pixel.
    int shownCell(int column, int row) const { return pixel(cellX(column), cellY(row)); }
    int shownPreview(int column, int row) const {
        IconPreview* p = canvas->preview();
        return pixel(p->x() + IconPreview::inset + column, p->y() + IconPreview::inset + row);
    }
    static int picture(int column, int row) { return testSession().iconPicture[column][row]; }

    // The colour button of a colour: position colour + 1 in the painter.
    View* colourButton(int colour) {
        painter->controls().goFirst();
        for (int i = 0; i <= colour; ++i)
            painter->controls().goNext();
        return painter->controls().currentItem();
    }

    // A message box is on top showing exactly this text under "Message": a
    // second box with that text, opened over it, must look the same.
    static void expectMessage(const std::string& text) {
        auto* box = dynamic_cast<MessageBox*>(topWindow());
        ASSERT_NE(box, nullptr) << "no message for: " << text;
        const std::vector<std::uint8_t> shown = screen();
        auto* same = new MessageBox("Message", text);
        const std::vector<std::uint8_t> expected = screen();
        same->close();
        destroyClosedWindows();
        EXPECT_TRUE(shown == expected) << "another message than: " << text;
    }
    // Closes the message box on top.
    static void dismissMessage() {
        ASSERT_NE(dynamic_cast<MessageBox*>(topWindow()), nullptr);
        press(Esc);
    }

    std::string hostFile(const std::string& name) const { return (scratch_ / name).string(); }
    std::vector<std::uint8_t> fileBytes(const std::string& name) const {
        return readFileBytes(hostFile(name));
    }
    void putFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(hostFile(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<Tone>& tones() {
        static std::vector<Tone> list;
        return list;
    }
    static bool refused() {
        const auto& t = tones();
        return t.size() >= 2 && t[0].frequency == 349 && t[0].milliseconds == 200 &&
               t[1].frequency == 262 && t[1].milliseconds == 200;
    }

    StandInDesk* below = nullptr;
    IconPainterDialog* painter = nullptr;
    IconCanvas* canvas = nullptr;
    ScratchDrive drive_{'A'};
    const std::filesystem::path scratch_ = drive_.root();

  private:
    static void recordTones(const Tone* list, int count) {
        for (int i = 0; i < count; ++i)
            tones().push_back(list[i]);
    }
};
