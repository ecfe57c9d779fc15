#pragma once
// The scripted host's game pad: a virtual game controller that SDL attaches
// like a pad plugged in, so a script's pad buttons take the whole way a real
// pad's do (SDL's mapping, its controller events, the desk's pad keys).

#include <string>

class VirtualPad {
  public:
    // Attaches the pad (once). False, with SDL's error, when SDL cannot.
    [[nodiscard]] static bool attach();
    // Holds a button down or lets it go; SDL tells the change at its next
    // update of the pads. False for a name SDL does not know.
    [[nodiscard]] static bool set(const std::string& button, bool down);
    // Puts the left stick at x, y (-32768 to 32767 each; 0, 0 the centre).
    [[nodiscard]] static bool setStick(int x, int y);
};
