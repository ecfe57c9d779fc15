#pragma once
// A dialog answers its command codes from a small table: each row names a
// code and the member that answers it. One table a dialog keeps the answers
// readable at a glance and spares every dialog its own switch.

#include <cstddef>

template <class Owner> struct CommandRoute {
    int code;
    void (Owner::*answer)();
};

// Calls the member the table names for the code; false when no row has it,
// so the caller can pass the code on to the class it derives from.
template <class Owner, std::size_t N>
bool routeCommand(Owner& owner, int code, const CommandRoute<Owner> (&routes)[N]) {
    for (const CommandRoute<Owner>& route : routes) {
        if (route.code != code) continue;
        (owner.*route.answer)();
        return true;
    }
    return false;
}
