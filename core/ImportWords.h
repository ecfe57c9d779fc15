#pragma once
// The other words the importer keeps for the buttons it made (the generic
// name and keywords of an application's desktop entry, in IMPORT.LST of the
// desk directory), so that Find finds Thunderbird by "mail". A button the
// user changed since is not the importer's any more and has none.

#include <map>
#include <string>
#include <vector>

class ImportWords {
  public:
    // Reads the list of the desk directory (ending in '\' or empty); a
    // missing or unreadable list gives no words.
    explicit ImportWords(const std::string& deskDir);

    bool empty() const { return words_.empty(); }
    // The words of the button of that title and command on the page file `page`.
    const std::vector<std::string>& of(const std::string& page, const std::string& title,
                                       const std::string& program) const;

    // The field of an item line that holds the words, separated by ';'.
    static constexpr std::size_t wordsField = 11;
    static std::string joined(const std::vector<std::string>& words);
    static std::vector<std::string> splitWords(const std::string& field);

  private:
    static std::string keyOf(const std::string& page, const std::string& title,
                             const std::string& program);
    std::map<std::string, std::vector<std::string>> words_;
};
