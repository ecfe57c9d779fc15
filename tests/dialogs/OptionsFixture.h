#pragma once
// The option dialogs' surroundings: the screen in graphics mode (VGA or EGA)
// with the desk's palette, the configuration directory D: on a fresh host
// directory, and the program's own directory E: (the build's bin directory,
// which holds the OK picture) made current. Keys and clicks are handed to
// the window on top as the input manager hands them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/DeskState.h"
#include "deskfile/PageFile.h"
#include "dialogs/DeskWindow.h"
#include "platform/bios/KeyCodes.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "support/GraphicsFixture.h"
#include "support/Input.h"
#include "support/ScratchDrive.h"
#include "support/TestDesk.h"
#include "support/TestSession.h"
#include "support/WholeFile.h"
#include "ui/Dialog.h"
#include "ui/DisplayList.h"
#include "ui/GraphicsScreen.h"
#include "ui/View.h"
#include "ui/WindowStack.h"

class OptionsFixture : public GraphicsFixture {
  protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        Dos::setDrive(4);
        EXPECT_TRUE(Dos::changeDirectory("\\"));
        testDeskState() = DeskState{};
        testDeskState().settings = DeskSettings{};
        testDeskState().desk.dir = "D:\\";
        testDeskState().levelTitle[0] = "Tovandel";
        testDeskState().levelPageFile[0] = "D:\\PF-AA.AAA";
        testDeskState().blankDelay = 10 * 1092;
    }

    void TearDown() override {
        destroyAllWindows();
        GraphicsFixture::TearDown();
    }

    // The desk window of a level, drawn, with the focus on its first page
    // button as its creator leaves it.
    static DeskWindow* showDesk(int level = 0) {
        testDeskState().currentLevel = static_cast<std::int16_t>(level);
        auto* desk = new DeskWindow(testSession(), testDeskState().settings.backgroundColor,
                                    SolidFill, testDeskState().levelTitle[level]);
        desk->draw();
        desk->focusControl(desk->toolbarCount());
        return desk;
    }
    // A top page of a few buttons with the icons that ship with the desk.
    static void writeDemoPage(const std::vector<int>& slots) {
        static const char* const names[][2] = {{"Calculator", "CALC"}, {"Notepad", "NOTEPAD"},
                                               {"Clock", "CLOCK"},     {"Globe", "GLOBE"},
                                               {"Shell", "SHELL"},     {"Disk", "DISK"}};
        PageFile page;
        for (std::size_t i = 0; i < slots.size() && i < 6; ++i) {
            page.last();
            EXPECT_TRUE(page.add(PageFile::gridX(slots[i]), PageFile::gridY(slots[i]), names[i][0],
                                 "", "X.EXE", std::string("E:\\ICONS\\") + names[i][1] + ".ICN", "",
                                 "", 0, 0, 0, 0));
        }
        ASSERT_TRUE(page.write(testDeskState().desk, testDeskState().levelPageFile[0]));
    }

    // --- input, as the input manager delivers it -------------------------

    static View* control(Dialog* dialog, int index) {
        DisplayList& list = dialog->controls();
        list.goFirst();
        for (int i = 0; i < index; ++i)
            list.goNext();
        return list.currentItem();
    }

    // --- TB.GNF -------------------------------------------------------------

    std::filesystem::path host(const std::string& name) const { return root_ / name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(host(name)); }
    std::string bytes(const std::string& name) const { return readWholeFile(host(name)); }
    void put(const std::string& name, const std::string& content) const {
        std::ofstream(host(name), std::ios::binary) << content;
    }
    // Writes TB.GNF from its 20 lines.
    void putGnf(const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        put("TB.GNF", text);
    }
    // The lines of TB.GNF; a line not ended by CR LF is marked.
    std::vector<std::string> gnfLines() const {
        std::vector<std::string> lines;
        const std::string text = bytes("TB.GNF");
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) {
                lines.push_back(text.substr(at) + "<no CR LF>");
                break;
            }
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    // The running settings in the order of TB.GNF's lines 1 to 14, 16 to 18.
    static std::vector<std::string> fields(const DeskSettings& s) {
        std::vector<std::string> f;
        for (int n : {s.stopButton, s.helperButton, s.diskAccess, s.usageLog, s.cursorMark,
                      s.arrangeIconsOption, s.backgroundColor, s.textColor, s.barColor,
                      s.titleColor, s.textBoxColor, s.cursorColor, s.blankerOn, s.blankerMouse})
            f.push_back(std::to_string(n));
        f.push_back(s.deskPassword);
        f.push_back(s.pcxFile);
        f.push_back(s.blankMinutes);
        return f;
    }

    // A TB.GNF in which every group differs from the defaults.
    static std::vector<std::string> sampleGnf() {
        return {"0",  "1",  "0", "1", "0",      "1",      "12",        "14", "2", "11",
                "13", "10", "1", "0", "Office", "QRSTUV", "D:\\A.PCX", "25", "",  ""};
    }

    ScratchDrive drive_{'D', "E=" TOVANDEL_BIN_DIR};
    const std::filesystem::path root_ = drive_.root();
};
