#pragma once
// The showcase program: starts the host and graphics with the desk's
// palette, draws a sample of every kind of drawing the desk does, then
// echoes keys and mouse buttons on standard output until Esc.
//
// Keys: 'b' sounds the refusal beep, 't' prints the tick count, Esc ends
// with status 0.

#include <cstdint>

class Showcase {
  public:
    void run();

  private:
    void startGraphics();
    void drawSample();
    void drawTitleBar();
    void drawPanel(int left, int top, int right, int bottom);
    void drawFontLines(int left, int top);
    void drawButtons(int left, int top);
    void drawSwatches(int top);
    void drawStatus();
    void toggleMarker();
    void pollMouse();
    void pollKeyboard();
    void onKey(std::uint16_t code);

    std::uint16_t lastKey = 0;
    int markerX = 320, markerY = 240;
    bool markerShown = false;
    bool buttonDown = false;
};
