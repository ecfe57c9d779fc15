#pragma once
// What the desk's keys and toolbar open: the Helper menu, the icon painter,
// undo and the stop behind the desk password, the information and usage
// windows without it. One opener serves each desk window.

#include <cstdint>

struct DeskSession;
struct DeskState;

class DeskOpener {
  public:
    explicit DeskOpener(DeskSession& session);

    // Alt+S (the stop), Ctrl+Z (undo) or Alt+H (the Helper menu): done at
    // once when no desk password is set or it was just typed, else its
    // password prompt opens.
    void askMainPasswordThen(std::uint16_t keyCode);
    void helperButton();
    void requestPainter();
    void openInformation();
    void openUsage();
    // Graphics closed, status 0, nothing launched.
    [[noreturn]] void leaveProgram();

  private:
    void openHelper();
    void openPainter();

    DeskSession& session_;
    DeskState& state_; // the session's
};
