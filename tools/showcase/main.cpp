/*
 * Starts the showcase, whose loop ends only through Dos::exit.
 */
#include "tools/showcase/Showcase.h"

int main() {
    Showcase showcase;
    showcase.run();
}
