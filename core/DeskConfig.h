#pragma once
// The image of TB.GNF, the desk's configuration file: fourteen options and
// four texts. Created, read, changed in one group, written back and dropped;
// the running desk reads only DeskSettings and the main title.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/Desk.h"
#include "core/DeskSettings.h"
#include "core/TextFile.h"

struct DeskState;

class DeskConfig : public TextFile {
  public:
    DeskConfig(); // the defaults

    // False leaves every field as it was.
    bool read(const std::string& path);
    // False leaves the old file intact.
    [[nodiscard]] bool write(const std::string& path);
    // Reads TB.GNF of the configuration directory (defaults if it cannot be
    // read), lets change set one group and writes the file back, so that the
    // other groups keep what the file held. Returns what write returns (false
    // too when another desk kept the desk's lock: nothing was changed).
    [[nodiscard]] static bool update(const Desk& desk,
                                     const std::function<void(DeskConfig&)>& change);

    std::int16_t stopButton() const { return values_.stopButton; }
    std::int16_t helperButton() const { return values_.helperButton; }
    std::int16_t diskAccess() const { return values_.diskAccess; }
    std::int16_t usageLog() const { return values_.usageLog; }
    std::int16_t cursorMark() const { return values_.cursorMark; }
    std::int16_t arrangeIconsOption() const { return values_.arrangeIconsOption; }
    std::int16_t backgroundColor() const { return values_.backgroundColor; }
    std::int16_t textColor() const { return values_.textColor; }
    std::int16_t barColor() const { return values_.barColor; }
    std::int16_t titleColor() const { return values_.titleColor; }
    std::int16_t textBoxColor() const { return values_.textBoxColor; }
    std::int16_t cursorColor() const { return values_.cursorColor; }
    std::int16_t blankerOn() const { return values_.blankerOn; }
    std::int16_t blankerMouse() const { return values_.blankerMouse; }
    const std::string& mainTitle() const { return mainTitle_; }
    const std::string& deskPassword() const { return values_.deskPassword; }
    const std::string& pcxFile() const { return values_.pcxFile; }
    const std::string& blankMinutes() const { return values_.blankMinutes; }
    // Everything but the main title, as the running desk keeps it.
    const DeskSettings& settings() const { return values_; }
    // After a failed save of options: the running desk (`state`) goes back to
    // the settings and main title it had before (`before`, `title`), or to
    // those its TB.GNF holds when it can be read, so the screen shows what is
    // on disk.
    static void showSaved(DeskState& state, const DeskSettings& before, const std::string& title);
    // An option dialog's save to state.desk: update, and after a failure
    // showSaved. True when TB.GNF took the change.
    [[nodiscard]] static bool save(DeskState& state, const DeskSettings& before,
                                   const std::string& title,
                                   const std::function<void(DeskConfig&)>& change);
    static constexpr const char* notSaved = "The options were not saved.";

    void setConfigurationOptions(int stopButton, int helperButton, int diskAccess, int usageLog,
                                 int cursorMark, int arrangeIconsOption,
                                 const std::string& mainTitle, const std::string& deskPassword,
                                 const std::string& pcxFile);
    void setColors(int backgroundColor, int textColor, int barColor, int titleColor,
                   int textBoxColor, int cursorColor);
    void setBlanker(int blankerOn, int blankerMouse, const std::string& blankMinutes);

  private:
    std::int16_t* numberField(int index); // fields 1 to 14 in file order, from 0
    void setNumbers(int first, std::initializer_list<int> numbers);
    void readNumbers(DosFile* file);
    void readTexts(DosFile* file);

    DeskSettings values_;
    std::string mainTitle_ = "Tovandel";
};
