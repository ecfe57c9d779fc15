#pragma once
// One line of the Find dialog's list: a button's icon, its title and the
// chain of pages it lies on. The line is chosen with a press and release on
// it (CmdPick); which line is selected is drawn as the list items' thick
// dark red frame.

#include <string>

#include "ui/View.h"

struct IndexedButton;
class IconImage;

class FindResultItem : public View {
  public:
    static constexpr int chainChars = 30;
    static constexpr int lineChars = 30; // beside the icon

    FindResultItem(int x, int y, int width, int height);

    // The button shown, or none for an empty line, with the chain of pages
    // it lies on and the other word it was found by (empty for none); the
    // icon stays owned by the dialog, which keeps one picture per icon file.
    void show(const IndexedButton* button, const std::string& chain, const std::string& word,
              IconImage* icon);
    const IndexedButton* button() const { return button_; }

    void draw() override;
    int mouseButton(int down, int px, int py) override;
    int wheel(int direction) override; // a list entry: the list scrolls
    void mouseLeft() override;
    void showFocus(int on) override;
    void setSelected(bool on);

    // The chain as it fits the line: cut at the front, where the pages
    // nearest the top are, so that the button's own page stays in sight.
    static std::string shownChain(const std::string& chain);

  private:
    void drawFrame(int colour);

    const IndexedButton* button_ = nullptr;
    std::string chain_, word_;
    IconImage* icon_ = nullptr;
    bool selected_ = false;
};
