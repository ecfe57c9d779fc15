#pragma once
// The DOSBox settings a DOS program runs with, in layers: the user's own
// configuration (the file DOSBox itself would read), then tovan's settings
// and start-up commands, then the settings a button's program carries
// beside it (NAME.DBX or NAME.CONF). Later layers win, as DOSBox takes its
// -conf files in order.
//
// The [autoexec] section of the user's file is left out: it is written for
// DOSBox sessions of the user's own, and its mounts or its exit would stand
// in the way of the program. The lines of a program's own [autoexec] run
// after tovan's mounts, just before the program.

#include <string>
#include <vector>

class DosboxConfig {
  public:
    // The game pad a user holds goes on working in the DOS program: DOSBox
    // takes the first pad as the PC's joystick (four axes, four buttons
    // where the pad has them). The first layer, so a user's own
    // joystick settings and a program's still win.
    static std::string padSettings();
    // The text without its [autoexec] section.
    static std::string settingsOf(const std::string& text);
    // The lines of the [autoexec] section (blank and comment lines left out).
    static std::vector<std::string> autoexecOf(const std::string& text);

    // The configuration file DOSBox reads when started without -conf:
    // dosbox.conf in the directory it starts in, else the one of its
    // version in ~/.dosbox. Empty when neither is there.
    // version: as "dosbox --version" tells it ("0.74-3").
    static std::string userFile(const std::string& startDirectory, const std::string& home,
                                const std::string& version);
    // The version in DOSBox's own words "DOSBox version 0.74-3, copyright ...".
    static std::string versionOf(const std::string& versionText);
    // The host file of a program's own settings beside it (DOS path of
    // the program), empty when it has none.
    static std::string programFile(const std::string& programDosPath);
};
