#pragma once
// The full-screen window of one page level: a title bar with the page's
// title and its toolbar, and one page button for every entry of the page
// file. One desk window exists for each open level; the deepest lies on top.

#include <cstdint>
#include <string>

#include "deskfile/PageFile.h"
#include "dialogs/DeskOpener.h"
#include "ui/Dialog.h"

struct DeskSession;
struct DeskState;

class DeskWindow : public Dialog {
  public:
    // Said once in a run when the background picture cannot be shown.
    static constexpr const char* pictureRefused = "The background picture cannot be shown.";
    // A level that opens beneath another one, as the levels below the top do
    // on a return from a program, reads its page and makes its buttons only
    // when it is first drawn or looked into: a start shows the top level alone.
    enum class Buttons { Now, WhenShown };

    // The window of the level session.state.currentLevel. The session, which
    // outlives every window, is handed on to the buttons and to every dialog
    // the window opens.
    DeskWindow(DeskSession& session, int colour, int pattern, const std::string& title,
               Buttons buttons = Buttons::Now);

    int open(int x, int y, int width, int height, int fillColour, int fillStyle, int titleHeight,
             const std::string& title) override;
    void buildControls() override;
    void draw() override;
    void rebuild() override;
    void dragFinished() override;
    void key(std::uint16_t code) override;
    void command(int code) override;
    void close() override;
    // The window's close button: as STOP or the back button on this page.
    void closeRequested() override;
    // A right click on a page button: its View/Modify dialog, as the Helper
    // opens it, behind the same desk password; nothing on a locked desk.
    void secondaryClick(int px, int py) override;
    ~DeskWindow() override;

    int level() const { return level_; }
    // Reads the page and makes the buttons of a level opened WhenShown, with
    // the focus on its first page button (its mark not drawn); nothing once
    // they are there.
    void makeButtons();
    int toolbarCount() const;
    // Both change the page as it is on disk now; the message of a refused
    // or failed change, or null when it was saved.
    const char* arrangeIcons();
    void saveDroppedPosition();
    // Graphics closed, status 0, nothing launched.
    [[noreturn]] void leaveProgram();

  private:
    bool locked() const;
    bool moving() const { return dragging_ != 0; }
    bool tellPicture_ = false;
    void keyCharacter(std::uint16_t code);
    void keyExtended(std::uint16_t code);
    void keyFocusMove(int scan, std::uint16_t code);
    void keyboardMove(int dx, int dy);
    void closeLevel();
    void openSubpage();
    void askButtonPassword();
    void askCommandLine();
    void tellLevelLimit();
    void tellDriveError();
    // Builds the buttons again from the page file, focuses the button of that
    // page index and shows the message over them, if any.
    void showAfresh(int index, const char* message);
    void moveOffOthers();

    DeskSession& session_;
    DeskState& state_; // the session's
    DeskOpener opener_;
    int level_ = 0;
    View* movingButton_ = nullptr;
    PageFile shown_; // the page as its buttons show it
    bool buttonsMade_ = false;
};
