#pragma once
// The record of a program button for tests that build desk buttons by hand:
// the texts as given, nothing cut. A test sets what else it needs on the copy.

#include <cstdint>
#include <string>

#include "deskfile/ButtonEntry.h"

inline ButtonEntry programButton(int x, int y, const std::string& title, const std::string& program,
                                 const std::string& icon, const std::string& key) {
    ButtonEntry e;
    e.setPosition(x, y);
    e.title = title;
    e.program = program;
    e.icon = icon;
    e.key = key;
    return e;
}
