#pragma once
// A desk on a scratch drive: graphics on, drive D: a temporary directory
// that holds the configuration (page files), launches recorded instead of
// ending the test, and tones caught instead of played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/DeskState.h"
#include "desk/DeskButton.h"
#include "desk/Launch.h"
#include "deskfile/DeskPages.h"
#include "deskfile/PageFile.h"
#include "platform/bios/Bios.h"
#include "platform/bios/KeyCodes.h"
#include "platform/bios/PlatformHooks.h"
#include "platform/dos/Dos.h"
#include "support/GraphicsFixture.h"
#include "support/Input.h"
#include "support/ScratchDrive.h"
#include "support/TestDesk.h"
#include "support/TestSession.h"
#include "ui/Commands.h"
#include "ui/WindowStack.h"

// Keys are named as the keyboard header names them: press(Enter), press(AltO).
using namespace Key;

class DeskFixture : public GraphicsFixture {
  protected:
    struct Button {
        std::string title;
        std::string key;
        int isPage = 0;
        std::string path = "";
        std::string program = "TRUE";
        std::string password = "";
        int askVariables = 0;
        int x = -1, y = -1; // -1: the grid place of its entry
    };

    void SetUp() override {
        GraphicsFixture::SetUp();
        Dos::setDrive(3);
        EXPECT_TRUE(Dos::changeDirectory("D:\\"));
        testDeskState() = DeskState{};
        testDeskState().settings = DeskSettings{};
        testDeskState().desk.dir = "D:\\";
        testDeskState().levelPageFile[0] = "D:\\PF-AA.AAA";
        testDeskState().levelTitle[0] = "Tovandel";
        testDeskState().pageCapacity = 20;
        resetTestSession();
        tones().clear();
        PlatformHooks::setTones(recordTones);
    }

    void TearDown() override {
        PlatformHooks::setTones(nullptr);
        destroyAllWindows();
        GraphicsFixture::TearDown();
    }

    // Writes a page file of the given buttons under its DOS name.
    static void writePage(const std::string& dosName, const std::vector<Button>& buttons) {
        PageFile page;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Button& b = buttons[i];
            const int n = static_cast<int>(i);
            page.last();
            EXPECT_TRUE(page.add(b.x < 0 ? PageFile::gridX(n) : b.x,
                                 b.y < 0 ? PageFile::gridY(n) : b.y, b.title, b.path, b.program,
                                 "NONE.ICN", b.password, b.key, b.isPage, 0, b.askVariables, 0));
        }
        // The desk writes only its own page files; any other name (a page
        // button pointing elsewhere) is put in place on the host.
        if (DeskPages::isOwnPageFile(testDeskState().desk, dosName)) {
            ASSERT_EQ(page.write(testDeskState().desk, dosName), 1);
            return;
        }
        ASSERT_EQ(page.write(testDeskState().desk, "D:\\PF-ZZ.ZZZ"), 1);
        std::filesystem::rename(Dos::hostPath("D:\\PF-ZZ.ZZZ"), Dos::hostPath(dosName));
    }

    std::string hostFile(const std::string& name) const { return (root_ / name).string(); }

    static std::vector<LaunchTarget>& launches() { return recordedLaunches(); }
    static std::vector<Tone>& tones() {
        static std::vector<Tone> list;
        return list;
    }

    ScratchDrive drive_;
    const std::filesystem::path root_ = drive_.root();

  private:
    static void recordTones(const Tone* list, int count) {
        for (int i = 0; i < count; ++i)
            tones().push_back(list[i]);
    }
};
