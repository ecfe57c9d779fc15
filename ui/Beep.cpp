/*
 * Sounds a falling pair of tones, 349 and then 262, through the BIOS layer.
 */
#include "ui/Beep.h"

#include "platform/bios/Bios.h"

void Beep::refuse() {
    Bios::playTones({{349, 200}, {262, 200}, {0, 0}});
}
