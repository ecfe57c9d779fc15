#pragma once
// The command codes through which controls, prompts and windows talk: a
// control returns one from a key or a click, and its window acts on it.

#include <cstdint>

enum Command : std::int16_t {
    CmdNone = 0,
    CmdClose,
    CmdAdd,
    CmdRemove,
    CmdViewModify,
    CmdChoose,
    CmdHelper,
    CmdInformation,
    CmdOk,
    CmdDriveError = 10,
    CmdNextField,
    CmdPreviousField,
    CmdToggled,
    CmdAskPassword,
    CmdAskCommandLine,
    CmdOpenPage,
    CmdLevelLimit,
    CmdCopy,
    CmdPaste = 20,
    CmdProgramFiles,
    CmdPick = 21,
    CmdIconFiles,
    CmdPageUp,
    CmdPageDown,
    CmdPainter = 26,
    CmdConfiguration = 31,
    CmdColors = 38,
    CmdBlanker,
    CmdUndo,
    // A turn of the mouse wheel over a list, a notch away from the user or
    // towards them. A dialog that scrolls its list by lines answers them;
    // the others take them as the Up and Down keys.
    CmdScrollUp,
    CmdScrollDown,
    // A program button refused, each refusal with its own code; the window
    // shows the message the refusing code left in diskError.message.
    // (A disk error on the button's drive is CmdDriveError.)
    CmdFieldTooLong,     // its Path or Program is longer than the field
    CmdLaunchNotWritten, // a launch file could not be written
    CmdStateUnreachable, // a read-only desk has no state directory to launch from
    // Up and Down in a text field: the field before or after it, as
    // Shift+Tab and Tab; a dialog of one field takes them as nothing, so
    // that an arrow (or a game pad's D-pad) never confirms what was typed.
    CmdFieldUp,
    CmdFieldDown,
};
