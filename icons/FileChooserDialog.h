#pragma once
// The file and drive chooser: walks drives and directories, sixteen names to a
// page, and hands the chosen file to the text field that had the focus in the
// dialog underneath. It works on the real current drive and directory while it
// is open and puts back the ones it started from whichever way it closes.

#include <array>
#include <cstdint>
#include <string>

#include "icons/ChooserList.h"
#include "ui/Dialog.h"

class PickItem;

class FileChooserDialog : public Dialog {
  public:
    enum Mode { FullPath = 1, Split = 2 };
    static constexpr int lineCount = 16;
    static constexpr int firstLine = 3;  // position of the top line among the controls
    static constexpr int wheelLines = 3; // as far as a notch of the wheel scrolls
    static constexpr std::size_t pathCapacity = 80;
    static constexpr std::size_t shownPathLength = 24;

    FileChooserDialog(const std::string& title, const std::string& extension1,
                      const std::string& extension2, const std::string& extension3, int mode,
                      bool programs = false);

    void buildControls() override;
    void draw() override;
    void command(int code) override;

    const std::string& currentPath() const { return currentPath_; }
    int firstShown() const { return firstShown_; }
    const ChooserList& list() const { return list_; }

  private:
    void restoreStart();
    void leave();
    void nextLine();
    void previousLine();
    void turnPage(int step);
    void pageUp();
    void pageDown();
    void scrollBy(int lines);
    void scrollUp();
    void scrollDown();
    void pick();
    void enterDirectory(const std::string& entry);
    void enterDrive(const std::string& entry);
    void chooseFile(const std::string& name);
    bool fitsTarget(const std::string& text);
    void freshListing();
    void takeCurrentPath();
    void fillLines(int start);
    void showPage(int start);
    void drawPathBar();

    ChooserList list_;
    int firstShown_ = 0;
    int mode_ = FullPath;
    std::string currentPath_;
    std::string startDirectory_;
    int startDrive_ = 0;
    std::array<PickItem*, lineCount> lines_{};
};
