#pragma once
// Runs the activation of the page button that waits for a prompt again, as
// a press and release at its top-left corner on the window on top.

class DeskButton;

class PendingActivation {
  public:
    // Nothing for a null button.
    static void repeat(DeskButton* button);
};
