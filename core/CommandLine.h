#pragma once
// The desk's command line. By the number of arguments after the program name:
//   none     fresh start, configuration in the program's own directory
//   1        "E" or "V" (any case) forces the display, else the configuration directory
//   2        display letter, configuration directory
//   3 or more  return from a launch: display letter, "Y" to wait for Enter,
//            the page level that was open, the configuration directory or "."
//            (when only three are given the directory is ".")

#include <string>
#include <vector>

#include "core/Desk.h"

class CommandLine {
  public:
    // arguments: the whole vector, the program's path first.
    explicit CommandLine(const std::vector<std::string>& arguments);

    bool returnForm() const { return returnForm_; }
    const std::string& displayArgument() const { return display_; } // first argument or empty
    bool waitForEnter() const { return waitForEnter_; }
    int levelCount() const { return levels_; }          // 0 to 4
    bool hasConfigDir() const { return hasConfigDir_; } // false: the program's own directory
    const std::string& configDirArgument() const { return configDir_; }

    // The desk the command line names (an empty directory for the program's
    // own) after, in the return form, waiting for Enter when asked to. Stops
    // the program when the directory is unusable.
    Desk apply() const;

    // The directory made absolute from the current drive and directory, with
    // a trailing backslash. Stops the program with status 1, naming the
    // directory and the reason, if it holds a blank, does not exist, is no
    // directory, lies on a drive the table lacks, or is too long for the
    // desk's file names.
    static std::string checkedConfigDir(const std::string& text);
    // The name made absolute ("CFG" in C:\HOME is C:\HOME\CFG; "\CFG" and
    // "D:CFG" get their drive and the drive's directory).
    static std::string absolute(const std::string& text);
    static std::string withBackslash(const std::string& text);
    [[nodiscard]] static int directoryExists(const std::string& configDir); // 1 or 0
    static constexpr std::size_t longestArgument = 59;

  private:
    [[noreturn]] static void stop(const char* message, const std::string& path,
                                  const std::string& reason);

    bool returnForm_ = false;
    std::string display_;
    bool waitForEnter_ = false;
    int levels_ = 0;
    bool hasConfigDir_ = false;
    std::string configDir_;
};
