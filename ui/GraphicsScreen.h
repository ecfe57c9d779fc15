#pragma once
// Graphics start-up: constructing the one GraphicsScreen of a run chooses
// the display from the command line, enters 16-colour graphics with the
// linked-in driver and fonts, fixes the page capacity, installs the desk's
// palette and clears the screen. A failure ends the program with status 1.
// Destroying it returns to the text screen. What it chose is its own to tell
// (the display option for the wrapper, the buttons a page can hold).

#include <cstdint>
#include <string>
#include <vector>

class GraphicsScreen {
  public:
    // arguments: the whole command line, the program's path first.
    explicit GraphicsScreen(const std::vector<std::string>& arguments);
    ~GraphicsScreen();
    GraphicsScreen(const GraphicsScreen&) = delete;
    GraphicsScreen& operator=(const GraphicsScreen&) = delete;

    // "V", "E" (as the command line wrote it, cut to its field) or "D".
    const std::string& displayOption() const { return displayOption_; }
    // How many buttons a page shows on this display.
    std::int16_t pageCapacity() const { return pageCapacity_; }

  private:
    void chooseDisplay(const std::vector<std::string>& arguments, int& driver, int& mode);
    static void registerLinkedIn();
    [[noreturn]] static void abort(int error);
    static void installPalette();

    std::string displayOption_ = "D";
    std::int16_t pageCapacity_ = 0;
};
