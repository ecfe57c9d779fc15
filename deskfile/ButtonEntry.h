#pragma once
// One button of a page as its page file stores it; the clipboard of Copy
// and Paste holds one too.

#include <cstdint>
#include <string>

class ButtonEntry {
  public:
    // Copies the texts, each cut to the room its field has.
    void setFields(const std::string& title, const std::string& path, const std::string& program,
                   const std::string& icon, const std::string& password, const std::string& key,
                   int isPage, int waitAfter, int askVariables, int isBatchFile);
    // Copies the texts as a page file holds them, however long: a text over
    // its field's room is kept whole, so that saving the page does not cut it
    // into something the user never wrote.
    void setFieldsAsRead(const std::string& title, const std::string& path,
                         const std::string& program, const std::string& icon,
                         const std::string& password, const std::string& key, int isPage,
                         int waitAfter, int askVariables, int isBatchFile);
    void setPosition(int x, int y);
    // The name of the first field of the button's command that is longer than
    // its room ("Path" or "Program"), empty when none: such a button is
    // shown, but never run with a command cut short.
    std::string overlongCommandField() const;

    bool operator==(const ButtonEntry&) const = default;

    // In the order of the page file's lines, which every copy of a button
    // (the page file, the desk's button, the clipboard) follows.
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::string title;    // shown under the button
    std::string path;     // program: directory to change to; page: its page file
    std::string program;  // the command; empty for a page button
    std::string icon;     // icon file, bare name or full path
    std::string password; // stored (scrambled) form, empty for none
    std::string key;      // one upper-case character or empty
    std::int16_t isPage = 0;
    std::int16_t waitAfter = 0;
    std::int16_t askVariables = 0;
    std::int16_t isBatchFile = 0;
};
