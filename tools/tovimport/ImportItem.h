#pragma once
// One button an import wants on the desk, before it is given a place.

#include <string>

#include "iconfile/IconPixels.h"

struct ImportItem {
    std::string key;     // stable name of its source ("app:org.example.Editor.desktop")
    std::string section; // the page under the import's page it belongs on; empty: that page
    std::string title;   // in the desk's character set, at most 20 characters
    // Application: a shell command line. DOS program: the program's file name.
    std::string command;
    bool shellCommand = true;  // false: a DOS program named by its file name
    bool batchProgram = false; // the DOS program is a batch file
    std::string directory;     // DOS path to change to first (ending in '\'), or empty
    bool wait = false;
    std::string picture;     // host path of the icon's picture, empty for the generic icon
    bool converted = false;  // the picture's icon is in `pixels` already
    IconPixels pixels{};
    std::string genericIcon; // the generic icon's file name in the desk directory
    // Other words Find knows it by (generic name, keywords), in the desk's
    // character set, joined by ';'.
    std::string words;
};
