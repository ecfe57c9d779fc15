#pragma once
// The top level's background picture, centred on the page. A picture that
// is there but cannot be shown is told once in a run: the file last told is
// kept in the run's session.

#include <string>

class BackgroundPicture {
  public:
    // told: the file already said to be one the desk cannot show.
    explicit BackgroundPicture(std::string& told) : told_(told) {}

    // Shows the picture file; true when the user must now be told that it
    // cannot be shown.
    [[nodiscard]] bool draw(const std::string& file);

  private:
    bool toTell(const std::string& file, int result);

    std::string& told_;
};
