#pragma once
// The machines of a test program whose layers open the file chooser: those
// of the layers with windows and the chooser's kept listing.

#include "icons/ChooserListing.h"
#include "support/WindowTestMachines.h"

struct DialogTestMachines : WindowTestMachines {
    ChooserListing chooserListing;
};
