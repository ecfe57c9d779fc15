#pragma once
// The toolbar in a desk window's title bar: STOP or the back button, and on
// the top level the information, painter and Helper buttons. A locked desk
// keeps only the buttons that change nothing. The toolbar's buttons are the
// window's first controls; its page buttons follow them.

struct DeskSettings;
class Dialog;

class DeskToolbar {
  public:
    DeskToolbar(int level, bool locked) : level_(level), locked_(locked) {}

    // How many controls the toolbar puts before the page buttons.
    int count() const;
    // Adds the toolbar's buttons to the window, marking their focus in the
    // desk's settings.
    void addTo(Dialog& window, const DeskSettings& settings) const;

  private:
    int level_;
    bool locked_;
};
