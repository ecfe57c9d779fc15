/*
 * Fills a button's fields in two ways, cutting texts to their room or keeping them whole, and
 * tells whether a command text kept whole is too long to run. Position is set apart from the other
 * fields, so replacing those leaves the button where it is.
 */
#include "deskfile/ButtonEntry.h"

#include "core/Capacity.h"

// Numbers are narrowed to 16 bits without a range check, here and in the two setters below: 40000
// would be stored as -25536.
void ButtonEntry::setFields(const std::string& newTitle, const std::string& newPath,
                            const std::string& newProgram, const std::string& newIcon,
                            const std::string& newPassword, const std::string& newKey,
                            int newIsPage, int newWaitAfter, int newAskVariables,
                            int newIsBatchFile) {
    title = clipText(newTitle, Capacity::title);
    path = clipText(newPath, Capacity::path);
    program = clipText(newProgram, Capacity::program);
    icon = clipText(newIcon, Capacity::icon);
    password = clipText(newPassword, Capacity::password);
    key = clipText(newKey, Capacity::key);
    isPage = static_cast<std::int16_t>(newIsPage);
    waitAfter = static_cast<std::int16_t>(newWaitAfter);
    askVariables = static_cast<std::int16_t>(newAskVariables);
    isBatchFile = static_cast<std::int16_t>(newIsBatchFile);
}

// No length limit holds after this call, so overlongCommandField() must be asked before the
// command is used.
void ButtonEntry::setFieldsAsRead(const std::string& newTitle, const std::string& newPath,
                                  const std::string& newProgram, const std::string& newIcon,
                                  const std::string& newPassword, const std::string& newKey,
                                  int newIsPage, int newWaitAfter, int newAskVariables,
                                  int newIsBatchFile) {
    title = newTitle;
    path = newPath;
    program = newProgram;
    icon = newIcon;
    password = newPassword;
    key = newKey;
    isPage = static_cast<std::int16_t>(newIsPage);
    waitAfter = static_cast<std::int16_t>(newWaitAfter);
    askVariables = static_cast<std::int16_t>(newAskVariables);
    isBatchFile = static_cast<std::int16_t>(newIsBatchFile);
}

// Path is tested first and is the one named when both are too long. A text that exactly fills its
// room passes.
std::string ButtonEntry::overlongCommandField() const {
    if (path.size() > Capacity::path) return "Path";
    if (program.size() > Capacity::program) return "Program";
    return {};
}

void ButtonEntry::setPosition(int newX, int newY) {
    x = static_cast<std::int16_t>(newX);
    y = static_cast<std::int16_t>(newY);
}
