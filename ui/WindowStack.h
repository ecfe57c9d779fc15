#pragma once
// The windows on the screen: the one on top, which gets the keys, the
// closed ones waiting to be destroyed, and the memory windows save what lies
// beneath them in. The program's top makes the one stack of a run (a member
// of the desk's DeskApp, a test program's main, a test's own); while it
// lives the functions below act on it, and its end destroys the windows
// still on it and hands the functions back to the stack it replaced, if any.

#include "platform/machine/InstalledMachine.h"
#include "ui/ImageMemory.h"

#include <vector>

class Dialog;

class WindowStack : public InstalledMachine<WindowStack> {
  public:
    // Destroys the closed windows, then the open ones from the top down.
    ~WindowStack();

    Dialog* top = nullptr;
    std::vector<Dialog*> closed;
    // The memory the program's top handed in; null: the stack's own.
    ImageMemory* handedMemory = nullptr;
    // Unlimited: what the machine gives.
    ImageMemory ownMemory;

};

Dialog*& topWindow();
std::vector<Dialog*>& pendingDeletion(); // closed dialogs, destroyed at the next keyboard poll
// Puts a closed dialog on that list once, however often it is handed in.
void deferDeletion(Dialog* dialog);

// The memory windows save what lies beneath them in: the one the program's
// top hands in (null: an unlimited one of the stack's, as before a program
// hands its own). It must outlive every window.
void useImageMemory(ImageMemory* memory);
ImageMemory& imageMemory();
