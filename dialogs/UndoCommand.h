#pragma once
// Ctrl+Z on the desk and Undo in the Helper menu: takes back the last change
// made on the desk (DeskUndo) and makes the screen show the desk as it is
// now. Options put back are read again; when the page on screen, or one of
// the pages leading to it, was taken away, the desk goes back to the
// deepest page that is still there.

struct DeskState;

class UndoCommand {
  public:
    enum class From { Desk, HelperMenu };
    // Undoes on the desk `state` describes, which the screen shows.
    static void run(DeskState& state, From from);
};
