#pragma once
// The two-tone beep with which the desk refuses an action (a disabled STOP
// or Helper button, the painter's disk access switched off, ...).

class Beep {
  public:
    static void refuse();
};
