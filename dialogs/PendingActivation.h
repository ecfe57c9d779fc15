#pragma once
// Runs the activation of the page button that waits for a prompt again, as
// a press and release at its top-left corner on the window on top.

struct DeskState;

class PendingActivation {
  public:
    // The button is state.pendingButton.
    static void repeat(const DeskState& state);
};
