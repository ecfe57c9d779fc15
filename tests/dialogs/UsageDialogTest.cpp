// Alt+U on the desk: the Usage window over the desk's usage log.

#include "dialogs/DeskFixture.h"

#include "core/UsageLog.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/UsageDialog.h"
#include "platform/graphics/Graphics.h"

namespace {

class UsageDialogTest : public DeskFixture {
  protected:
    void SetUp() override {
        DeskFixture::SetUp();
        writePage("D:\\PF-AA.AAA", {{"One", "O"}});
        std::string date = Dos::timeText(Dos::time() - 60);
        date.pop_back();
        std::ofstream(hostFile("USAGE.LOG"), std::ios::binary)
            << UsageLog::line("Game", date, 4000) << "\r\n"
            << UsageLog::line("Editor", date, 1000) << "\r\n";
        testDeskState().settings.barColor = 12;
        testDeskState().settings.textBoxColor = 15;
    }
    DeskWindow* openDesk() {
        auto* desk =
            new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Page");
        desk->draw();
        desk->focusControl(desk->toolbarCount());
        return desk;
    }
    // How much of a bar's row, from its left end, is drawn in the bar colour.
    static int barLength(int y) {
        const int left = topWindow()->x() + 222;
        int length = 0;
        while (Graphics::getPixel(left + length + 1, y) == testDeskState().settings.barColor)
            ++length;
        return length;
    }
};

TEST_F(UsageDialogTest, AltUShowsEachProgramsTimeAsABarAndEscCloses) {
    DeskWindow* desk = openDesk();
    press(AltU);
    ASSERT_NE(dynamic_cast<UsageDialog*>(topWindow()), nullptr);
    // The first rows of all time: Game's bar is full, Editor's a quarter of it.
    const int firstRow = topWindow()->y() + 50 + 8 + 16 + 6;
    const int game = barLength(firstRow), editor = barLength(firstRow + 12);
    EXPECT_GT(game, 200);
    EXPECT_NEAR(editor * 4, game, 8);
    press(Esc);
    destroyClosedWindows();
    EXPECT_EQ(topWindow(), desk);
}

TEST_F(UsageDialogTest, ALockedDeskShowsNoUsage) {
    testDeskState().lockedMode = "NM";
    DeskWindow* desk = openDesk();
    press(AltU);
    EXPECT_EQ(topWindow(), desk);
}

} // namespace
