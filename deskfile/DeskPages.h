#pragma once
// Which files the desk may change. The desk creates, replaces, copies into
// and deletes a page file only when it lies in this desk's configuration
// directory and has a page file's name (PF-xx.xxx): a page button or a
// MENUS.TMP entry naming any other file (a user's document, another desk's
// page, a system file) may be shown but never changed.

#include <string>

#include "core/Desk.h"

class DeskPages {
  public:
    // A relative page path is taken relative to the configuration directory.
    static std::string pagePath(const Desk& desk, const std::string& path);
    // True when the page path names a page file of this desk.
    static bool isOwnPageFile(const Desk& desk, const std::string& path);
    // The message for a change refused by isOwnPageFile.
    static constexpr const char* notOwnPage = "This page is not a page file of this desk: "
                                              "it cannot be changed.";
};
