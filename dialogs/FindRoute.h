#pragma once
// Starting a button found on any page the way the user would reach it: the
// desk goes back to the last page the button's chain shares with the pages
// open now, asks the password of every page still to open (before it
// changes anything), opens those pages one by one through their page
// buttons, and then activates the button itself as a click does (its own
// password, its command line, Wait, the usage log, its page). A launch from
// there records the whole chain of levels, so the desk comes back on the
// button's page. When the pages on disk no longer hold the chain, nothing
// changes and the desk beeps.

#include <cstddef>
#include <string>
#include <vector>

#include "desk/DeskIndex.h"

class DeskButton;
class DeskWindow;

struct DeskState;

class FindRoute {
  public:
    FindRoute(DeskState& state, const IndexedButton& button, std::vector<PageStep> chain,
              const std::string& topPage);

    // With the desk window on top.
    void start();
    // A page password prompt for a step was answered with enteredText.
    void passwordGiven(std::size_t step);

  private:
    bool stillOnDisk() const;
    std::size_t sharedLevels(int openLevel) const;
    void askFrom(std::size_t step);
    bool sharedWindowFits() const;
    void go();
    bool openStep(std::size_t step);
    void activateButton();

    static DeskWindow* topDesk();
    static DeskButton* buttonAt(DeskWindow* desk, int entryIndex);
    static void press(DeskWindow* desk, DeskButton* button, int entryIndex);
    static bool samePage(const std::string& a, const std::string& b);

    std::vector<PageStep> chain_;
    ButtonEntry entry_;
    int entryIndex_ = 0;
    std::string topPage_;
    std::size_t shared_ = 0; // levels already open that the chain shares
    DeskState& state_;
};
