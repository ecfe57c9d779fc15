#pragma once
// Lines of fields separated by tabs, as the importer's list (IMPORT.LST)
// holds them: a tab, a line end or a backslash inside a field is written as
// \t, \n or \\.

#include <string>
#include <vector>

class TabFields {
  public:
    static std::string escaped(const std::string& text);
    static std::vector<std::string> split(const std::string& line);
    // The lines of a whole list, each without its line end (LF or CR LF).
    static std::vector<std::string> lines(const std::string& text);
};
