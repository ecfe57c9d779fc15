#pragma once
// SDL 2.26's Wayland keyboard code asks libxkbcommon for the symbols of a
// virtual keyboard's key (one whose layout has no name, as wtype's and other
// on-screen or remote keyboards have) in the layout the compositor last
// named, and before the compositor has named one it asks for "no layout"
// (XKB_LAYOUT_INVALID). That happens for every key held when the window
// gets the keyboard, before the first word on its modifiers. libxkbcommon
// 1.5 takes a layout past the key's own for one that is, reads past the
// key's table and may crash.
//
// The guard is a definition of that one libxkbcommon function in the
// program itself, which the dynamic linker binds SDL's call to: a layout
// the key does not have becomes its first one (the only one a virtual
// keyboard has), and the call goes on to libxkbcommon's own function.
class WaylandKeymapGuard {
  public:
    // True once libxkbcommon's own function is found; calling it keeps the
    // guard in the program (it works by being defined, not by being called).
    static bool present();
};
