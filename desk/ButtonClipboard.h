#pragma once
// What Copy keeps for Paste: one button, in memory only, without its
// position. It is empty when the desk starts.

#include "deskfile/ButtonEntry.h"

ButtonEntry& buttonClipboard();
