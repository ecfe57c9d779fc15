#pragma once
// A button's title from a longer name: a title holds 20 characters, and a
// longer name is cut after its last whole word that fits, a word ending at
// a blank or after a hyphen ("Textbearbeitungs-Einstellungen" keeps
// "Textbearbeitungs"); a first word that alone is longer is cut within.

#include <string>

class ButtonTitle {
  public:
    static constexpr std::size_t capacity = 20;
    static std::string shortened(const std::string& name, std::size_t room = capacity);
};
