#pragma once
// The 16-colour screen the drawing readers (icon pictures, PCX pictures)
// draw on: opened as the desk opens it, once, and left open. A test that
// closed graphics in between gets it opened again.

class FuzzScreen {
  public:
    static void open();
};
