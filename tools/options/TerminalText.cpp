#include "tools/options/TerminalText.h"

#include "platform/os/HostText.h"

const std::string& TerminalText::charset() {
    return HostText::terminalCharset();
}

std::string TerminalText::of(const std::string& deskText) {
    bool plain = true;
    for (unsigned char c : deskText)
        plain = plain && c < 128;
    if (plain) return deskText; // the same in every character set a terminal uses
    return HostText::fromSingleByte(deskText, "CP437", charset(), '?');
}
