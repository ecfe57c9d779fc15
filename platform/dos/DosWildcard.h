#pragma once
// DOS wildcard matching of 8.3 names: the name and the pattern are each laid
// out as an 8-character base and a 3-character extension; '*' fills the rest
// of its field with '?', and '?' matches any character or the padding. So
// "*.*" also matches names without an extension, "A?.TXT" matches A.TXT,
// and case does not matter.

#include <array>
#include <string>

class DosWildcard {
  public:
    static bool matches(const std::string& pattern, const std::string& name);

  private:
    static std::array<char, 11> layout(const std::string& text);
};
