#pragma once
// The host: shows the screen in a real window and feeds the machine layers
// with real keyboard, mouse and sound, or, when TOVANDEL_SCRIPT names a file,
// runs invisibly and takes its input from that script (the scripted host of
// the tests). The program installs it once, first thing at start-up.

#include <string>
#include <vector>

class Host {
  public:
    // Installs the hooks of the machine layers (keyboard, mouse, time slice,
    // speaker, clock), reads the layer settings (TOVANDEL_DRIVES,
    // TOVANDEL_ADAPTER, TOVANDEL_SCRIPT, TOVANDEL_CLOCK). The window itself
    // opens when graphics start and closes when graphics close.
    static void install();
    // The process's argument vector, readable during static initialisation.
    static const std::vector<std::string>& arguments();
    // Saves the screen as an RGB PNG file (host path). True on success.
    static bool saveScreenshot(const std::string& hostPath);
};
