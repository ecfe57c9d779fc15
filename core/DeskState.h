#pragma once
// The state several parts of the desk share for one run of the program, the
// command codes through which controls, prompts and windows talk, and the
// program-wide objects.
//
// Every object is reached through an accessor holding a function-local
// static: the desk runs inside a static constructor, before namespace-scope
// objects of other files are guaranteed to exist.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Dialog;
class DeskButton;

// Capacities of the texts; cut at the boundaries (files, fields, arguments).
namespace Capacity {
inline constexpr std::size_t configDir = 60;
inline constexpr std::size_t levelPageFile = 60;
inline constexpr std::size_t levelTitle = 24;
inline constexpr std::size_t enteredText = 50;
inline constexpr std::size_t criticalErrorMessage = 49;
inline constexpr std::size_t title = 20;
inline constexpr std::size_t password = 10;
inline constexpr std::size_t key = 1;
inline constexpr std::size_t path = 50;
inline constexpr std::size_t program = 50;
inline constexpr std::size_t icon = 50;
inline constexpr std::size_t mainTitle = 24;
inline constexpr std::size_t pcxFile = 50;
inline constexpr std::size_t blankMinutes = 2;
} // namespace Capacity

// Cuts a text to a capacity (the fixed fields of the original program).
inline std::string clipText(const std::string& text, std::size_t capacity) {
    return text.size() > capacity ? text.substr(0, capacity) : text;
}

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

// What Copy puts on the clipboard and Paste takes from it (memory only).
struct ButtonClipboard {
    std::string title;    // 20
    std::string password; // 10, stored form
    std::string key;      // 1
    std::string path;     // 50
    std::string program;  // 50
    std::string icon;     // 50
    std::int16_t page = 0, wait = 0, variables = 0, batch = 0;
};

struct DeskState {
    std::string configDir;         // ends in '\' or is empty
    std::int16_t currentLevel = 0; // 0 (root page) to 4
    std::array<std::string, 5> levelPageFile;
    std::array<std::string, 5> levelTitle;
    std::string enteredText;
    std::int16_t passwordAccepted = 0;
    std::int16_t commandLineEntered = 0;
    DeskButton* pendingButton = nullptr;
    std::int16_t deskChanged = 0;
    std::string lockedMode; // "NM" or empty
    std::int16_t pageCapacity = 0;
    ButtonClipboard buttonClipboard;
    std::int16_t criticalError = 0;
    std::string criticalErrorMessage;
    std::int16_t desqviewPresent = 0;
};

// The running copy of the options of TB.GNF.
struct DeskSettings {
    std::int16_t stopButton = 1;
    std::int16_t helperButton = 1;
    std::int16_t diskAccess = 1;
    std::int16_t usageLog = 1;
    std::int16_t cursorMark = 1;
    std::int16_t arrangeIconsOption = 1;
    std::int16_t backgroundColor = 6;
    std::int16_t textColor = 0;
    std::int16_t barColor = 4;
    std::int16_t titleColor = 63;
    std::int16_t textBoxColor = 63;
    std::int16_t cursorColor = 7;
    std::int16_t blankerOn = 0;
    std::int16_t blankerMouse = 1;
    std::string deskPassword; // stored form
    std::string pcxFile;
    std::string blankMinutes = "10";
};

DeskState& deskState();
// The page file of the level on top.
inline const std::string& currentPageFile() {
    const DeskState& state = deskState();
    return state.levelPageFile[state.currentLevel];
}
DeskSettings& deskSettings();
std::string& displayOption(); // "V", "E" or "D"
std::int32_t& blankDelay();   // idle ticks before the screen blanks
Dialog*& topWindow();
std::vector<Dialog*>& pendingDeletion(); // closed dialogs, destroyed at the next keyboard poll
// Puts a closed dialog on that list once, however often it is handed in.
void deferDeletion(Dialog* dialog);
std::int16_t& paintColour(); // 8 at start
