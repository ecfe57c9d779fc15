#pragma once
// The command codes through which controls, prompts and windows talk: a
// control returns one from a key or a click, and its window acts on it.

#include <cstdint>

enum Command : std::int16_t {
    CmdNone = 0,
    CmdClose = 1,
    CmdAdd = 2,
    CmdRemove = 3,
    CmdViewModify = 4,
    CmdChoose = 5,
    CmdHelper = 6,
    CmdInformation = 7,
    CmdOk = 8,
    CmdDriveError = 10,
    CmdNextField = 11,
    CmdPreviousField = 12,
    CmdToggled = 13,
    CmdAskPassword = 14,
    CmdAskCommandLine = 15,
    CmdOpenPage = 16,
    CmdLevelLimit = 17,
    CmdCopy = 18,
    CmdPaste = 20,
    CmdProgramFiles = 21,
    CmdPick = 21,
    CmdIconFiles = 22,
    CmdPageUp = 23,
    CmdPageDown = 24,
    CmdPainter = 26,
    CmdConfiguration = 31,
    CmdColors = 38,
    CmdBlanker = 39,
};
