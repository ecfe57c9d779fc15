#pragma once
// The button of a desk page: the user's icon with its title under it. It
// carries the whole button record, answers its one-letter key, can be dragged
// to a new place, and when activated asks (through command codes to the desk
// window) for its password and command line, then opens its subpage or starts
// its program.

#include <cstdint>
#include <string>

#include "desk/ImageButton.h"

struct LaunchTarget;

class DeskButton : public ImageButton {
  public:
    // Starts a program; the real one ends the process and returns only when
    // the launch is refused.
    using Launcher = int (*)(const LaunchTarget& target);

    DeskButton(int x, int y, const std::string& title, const std::string& password,
               const std::string& key, const std::string& path, const std::string& program,
               const std::string& icon, int isPage, int waitAfter, int askVariables,
               int isBatchFile);

    void draw() override;
    int mouseButton(int down, int px, int py) override;
    int key(std::uint16_t code) override;
    int drag(int fromX, int fromY, int toX, int toY) override;
    void showFocus(int on) override;
    void drawReleased() override;

    // Replaces the launcher (null restores the real one).
    static void setLauncher(Launcher launcher);

    const std::string& title() const { return title_; }
    const std::string& password() const { return password_; }
    const std::string& buttonKey() const { return key_; }
    const std::string& path() const { return path_; }
    const std::string& program() const { return program_; }
    int isPage() const { return isPage_; }
    int waitAfter() const { return waitAfter_; }
    int askVariables() const { return askVariables_; }
    int isBatchFile() const { return isBatchFile_; }
    std::uint32_t dragStart() const { return dragStart_; }

  private:
    int activate();
    int openSubpage();
    int launch();
    bool refuseOverlong() const;
    void drawTitle();
    void drawOutline();

    std::string title_;
    std::string password_;
    std::string key_;
    std::string path_;
    std::string program_;
    int isPage_ = 0, waitAfter_ = 0, askVariables_ = 0, isBatchFile_ = 0;
    std::uint32_t dragStart_ = 0;
};
