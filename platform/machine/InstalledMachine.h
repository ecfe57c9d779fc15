#pragma once
// What every machine of the platform layers shares: while one lives it is
// the one its layer's service calls act on (Dos::open, Bios::readKey, ...),
// as a program of the old machine reached its DOS and BIOS through their
// interrupts. A machine installs itself when it is made and, at its end,
// hands the services back to the one it took over from, so that a test may
// make a fresh machine of its own for its length.
//
// A layer's machine derives from InstalledMachine<itself>.

#include <cassert>

template <class Machine>
class InstalledMachine {
  public:
    InstalledMachine(const InstalledMachine&) = delete;
    InstalledMachine& operator=(const InstalledMachine&) = delete;

    // The machine the services act on: the one made last of those alive.
    // There must be one (asserted): a service called before the program's
    // top made its machine, or after its end, is a fault of the program.
    static Machine& installed() {
        assert(current_ && "a layer was used with no machine made by the program's top");
        return *current_;
    }

  protected:
    // Installed before the machine's own members are made, so that what
    // they do on their making already reaches this machine.
    InstalledMachine() : previous_(current_) { current_ = static_cast<Machine*>(this); }
    // Still installed while the machine's own end runs; the one before it
    // serves again once it is gone.
    ~InstalledMachine() {
        assert(current_ == static_cast<Machine*>(this) &&
               "machines must end in the reverse order of their making");
        current_ = previous_;
    }

  private:
    static inline constinit Machine* current_ = nullptr;
    // The machine this one took over from.
    Machine* previous_;
};
