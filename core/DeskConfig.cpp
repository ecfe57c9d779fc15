/*
 * Holds the options file in memory as lines in a fixed order: fourteen numbers, four texts, two
 * empty lines. numberField sets the order of the numbers for reading, writing and the group
 * setters alike. A dialog's save goes through update, which reads the file afresh under the desk's
 * lock, lets the callback change its group and writes everything back. When that fails, showSaved
 * brings the running desk back in line with the disk.
 */
#include "core/DeskConfig.h"

#include <string>

#include "core/Capacity.h"
#include "core/DeskChange.h"
#include "core/DeskFiles.h"
#include "core/DeskState.h"
#include "platform/dos/Dos.h"

DeskConfig::DeskConfig() = default;

// The place in this table is the line in the file, counted from 0, so moving an entry changes the
// meaning of files already written. The index is not checked and must be 0 to 13.
std::int16_t* DeskConfig::numberField(int index) {
    DeskSettings& v = values_;
    std::int16_t* fields[14] = {
        &v.stopButton,         &v.helperButton,    &v.diskAccess, &v.usageLog,    &v.cursorMark,
        &v.arrangeIconsOption, &v.backgroundColor, &v.textColor,  &v.barColor,    &v.titleColor,
        &v.textBoxColor,       &v.cursorColor,     &v.blankerOn,  &v.blankerMouse};
    return fields[index];
}

// A file that ends early leaves the fields it does not reach at their values.
void DeskConfig::readNumbers(DosFile* file) {
    for (int i = 0; i < 14; ++i) {
        const char* line = readLine(file);
        if (atEnd()) return;
        *numberField(i) = toInt16(line);
    }
}

void DeskConfig::readTexts(DosFile* file) {
    // These four follow the numbers in the same order in which write puts them out.
    std::string* texts[4] = {&mainTitle_, &values_.deskPassword, &values_.pcxFile,
                             &values_.blankMinutes};
    // Paired with texts by index: a main title of 30 characters is cut to 24.
    const std::size_t capacity[4] = {Capacity::mainTitle, Capacity::password, Capacity::pcxFile,
                                     Capacity::blankMinutes};
    for (int i = 0; i < 4; ++i) {
        const char* line = readLine(file);
        if (atEnd()) return;
        *texts[i] = clipText(line, capacity[i]);
    }
}

bool DeskConfig::read(const std::string& path) {
    DosFile* file = openRead(path);
    if (!file) return false;
    // Clears the end mark of an earlier read, which would otherwise stop this one after its first
    // line.
    atEnd_ = false;
    readNumbers(file);
    if (!atEnd()) readTexts(file);
    // Lines 19 and 20 are empty and carry nothing.
    (void)close(file); // read only
    return true;
}

void DeskConfig::showSaved(DeskState& state, const DeskSettings& before, const std::string& title) {
    const std::string path = state.desk.file(DeskFiles::options);
    // The old values go in first, so they stand if the file cannot be read.
    state.settings = before;
    state.levelTitle[0] = title;
    // Starts from the defaults, so lines a short file lacks show as defaults and not as the values
    // in before.
    DeskConfig config;
    if (!config.read(path)) return;
    state.settings = config.settings();
    state.levelTitle[0] = config.mainTitle();
}

bool DeskConfig::save(DeskState& state, const DeskSettings& before, const std::string& title,
                      const std::function<void(DeskConfig&)>& change) {
    // On success state is not touched; it keeps whatever the caller has put in it.
    if (update(state.desk, change)) return true;
    showSaved(state, before, title);
    return false;
}

// Under the desk's lock, on TB.GNF as it is on disk now: another desk's
// change of other options is kept.
bool DeskConfig::update(const Desk& desk, const std::function<void(DeskConfig&)>& change) {
    const std::string path = desk.file(DeskFiles::options);
    // Lives until the function returns, so its destructor compares the files after write has
    // finished.
    DeskChange journalled(desk, "Options");
    if (journalled.busy()) return false; // another desk is changing the desk: nothing changes
    DeskConfig config;
    // A missing TB.GNF gives the defaults; one that is there but cannot be
    // read is not written over with them.
    if (!config.read(path) && Dos::exists(path)) return false;
    change(config);
    // Must come before write: kept afterwards, the new content would pass for the old, no
    // difference would be found and the change could not be undone.
    journalled.keep(path);
    return config.write(path);
}

bool DeskConfig::write(const std::string& path) {
    DosFile* file = openReplace(path);
    if (!file) return false;
    for (int i = 0; i < 14; ++i)
        writeLine(std::to_string(*numberField(i)), file);
    writeLine(mainTitle_, file);
    writeLine(values_.deskPassword, file);
    writeLine(values_.pcxFile, file);
    writeLine(values_.blankMinutes, file);
    writeLine("", file);
    writeLine("", file);
    return commitReplace(file, path);
}

// The numbers of one group stand together in file order from `first`.
void DeskConfig::setNumbers(int first, std::initializer_list<int> numbers) {
    // first moves on with each number: starting at 12, two numbers fill fields 12 and 13. Values
    // are narrowed to 16 bits.
    for (const int n : numbers)
        *numberField(first++) = static_cast<std::int16_t>(n);
}

void DeskConfig::setConfigurationOptions(int stopButton, int helperButton, int diskAccess,
                                         int usageLog, int cursorMark, int arrangeIconsOption,
                                         const std::string& mainTitle,
                                         const std::string& deskPassword,
                                         const std::string& pcxFile) {
    setNumbers(0, {stopButton, helperButton, diskAccess, usageLog, cursorMark, arrangeIconsOption});
    // Cut to the same limits as in readTexts, so memory and a later read of the file agree.
    mainTitle_ = clipText(mainTitle, Capacity::mainTitle);
    values_.deskPassword = clipText(deskPassword, Capacity::password);
    values_.pcxFile = clipText(pcxFile, Capacity::pcxFile);
}

void DeskConfig::setColors(int backgroundColor, int textColor, int barColor, int titleColor,
                           int textBoxColor, int cursorColor) {
    setNumbers(6, {backgroundColor, textColor, barColor, titleColor, textBoxColor, cursorColor});
}

void DeskConfig::setBlanker(int blankerOn, int blankerMouse, const std::string& blankMinutes) {
    setNumbers(12, {blankerOn, blankerMouse});
    values_.blankMinutes = clipText(blankMinutes, Capacity::blankMinutes);
}
