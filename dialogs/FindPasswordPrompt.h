#pragma once
// Asks for the password of a page that a found button's chain passes
// through. It looks and answers as the password prompt of a page button:
// on OK the route checks what was typed and asks again when it was wrong;
// Cancel drops the route, and the desk stays as it was.

#include <cstddef>

#include "dialogs/FindRoute.h"
#include "dialogs/PasswordPrompt.h"

class FindPasswordPrompt : public PasswordPrompt {
  public:
    FindPasswordPrompt(DeskState& state, const FindRoute& route, std::size_t step)
        : PasswordPrompt(state), route_(route), step_(step) {}

  protected:
    void accepted() override { route_.passwordGiven(step_); }

  private:
    FindRoute route_;
    std::size_t step_;
};
