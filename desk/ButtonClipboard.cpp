/*
 * Holds one button entry, built on first use, shared by all callers.
 */
#include "desk/ButtonClipboard.h"

ButtonEntry& buttonClipboard() {
    static ButtonEntry clipboard;
    return clipboard;
}
