#pragma once
// The machines of a test program whose layers open windows: those of the
// platform layers, the host's, the icon pictures the images drawn read and
// the toolkit's window stack, made after them so that the windows still on
// it at the end go while the machines still serve.

#include "iconfile/IconPictures.h"
#include "support/HostTestMachines.h"
#include "ui/WindowStack.h"

struct WindowTestMachines : HostTestMachines {
    IconPictures iconPictures;
    WindowStack windows;
};
