#pragma once
// The windows on the screen: the one on top, which gets the keys, and the
// closed ones waiting to be destroyed.
//
// Reached through accessors holding function-local statics, because the desk
// runs inside a static constructor, before namespace-scope objects of other
// files are guaranteed to exist.

#include <vector>

class Dialog;
class ImageMemory;

Dialog*& topWindow();
std::vector<Dialog*>& pendingDeletion(); // closed dialogs, destroyed at the next keyboard poll
// Puts a closed dialog on that list once, however often it is handed in.
void deferDeletion(Dialog* dialog);

// The memory windows save what lies beneath them in: the one the program's
// top hands in (null: an unlimited one of the machine's, as before a program
// hands its own). It must outlive every window.
void useImageMemory(ImageMemory* memory);
ImageMemory& imageMemory();
