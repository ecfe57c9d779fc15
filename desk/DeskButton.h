#pragma once
// The button of a desk page: the user's icon with its title under it. It
// carries the whole button record, answers its one-letter key, can be dragged
// to a new place, and when activated asks (through command codes to the desk
// window) for its password and command line, then opens its subpage or starts
// its program.

#include <cstdint>
#include <string>

#include "desk/ImageButton.h"
#include "desk/Launch.h"
#include "deskfile/ButtonEntry.h"

struct DeskState;

class DeskButton : public ImageButton {
  public:
    // At the entry's place, with its record; from then on the place is the
    // view's own (a drag moves it).
    // `place` is its index on its page, for the desk's record of what ran
    // (-1 for a button of no page). `state` is the desk it lies on (its
    // options, its levels, what the prompts entered), which outlives it;
    // `launcher` starts its program.
    DeskButton(DeskState& state, Launcher launcher, const ButtonEntry& entry, int place = -1);

    void draw() override;
    int mouseButton(int down, int px, int py) override;
    int key(std::uint16_t code) override;
    int drag(int fromX, int fromY, int toX, int toY) override;
    void drawReleased() override;

    const std::string& title() const { return record_.title; }
    const std::string& password() const { return record_.password; }
    const std::string& path() const { return record_.path; }
    const std::string& program() const { return record_.program; }
    int isPage() const { return record_.isPage; }
    int waitAfter() const { return record_.waitAfter; }
    int askVariables() const { return record_.askVariables; }
    int isBatchFile() const { return record_.isBatchFile; }
    std::uint32_t dragStart() const { return dragStart_; }

  private:
    int activate();
    int openSubpage();
    int launch();
    bool refuseOverlong();
    void drawTitle();
    void drawOutline();
    int lowestEdge() const;

    DeskState& state_;
    Launcher launcher_;
    ButtonEntry record_; // its x and y are the place it was built at
    int place_ = -1;
    std::uint32_t dragStart_ = 0;
    // A mouse press holds the button at this point (relative to its corner).
    bool grabbed_ = false;
    int grabX_ = 0, grabY_ = 0;
    // The outline is on the screen and follows each request.
    bool following_ = false;
};
