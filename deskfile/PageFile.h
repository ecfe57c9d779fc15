#pragma once
// A page of the desk: at most 20 buttons and the text file that holds them.
//
// The file: an empty line, the last index in use ("-1" for an empty page),
// then 13 lines per button: x, y, title, path, program, icon, password, key,
// isPage, waitAfter, askVariables, isBatchFile and an empty line.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Desk.h"
#include "core/TextFile.h"
#include "deskfile/ButtonEntry.h"

class PageFile : public TextFile {
  public:
    static constexpr int capacity = 20;
    using Entries = std::array<ButtonEntry, capacity>;

    PageFile() = default;

    // False (and an empty page) when the file cannot be opened or is 0 bytes long.
    // Every complete entry is read, up to 20, whatever the count line says;
    // lines may end in CR LF, LF or CR. An entry cut short by the end of the
    // file is dropped with all after it.
    [[nodiscard]] bool read(const Desk& desk, const std::string& path);
    // The same, each entry as the file holds it: the old forms of places an
    // earlier version wrote are not yet turned into today's (settlePlaces
    // does that, as read does).
    [[nodiscard]] bool readAsStored(const Desk& desk, const std::string& path);
    // Today's form of the places of an entry read as stored.
    static void settlePlaces(const Desk& desk, ButtonEntry& entry);
    // Replaces the file as a whole; false (old file untouched) when that fails,
    // or when the file is there but cannot be read: it was never read into
    // this page, and its buttons would be lost.
    [[nodiscard]] bool write(const Desk& desk, const std::string& path);
    // The bytes write puts in the file: its lines as the header says, each
    // field one line (oneLine), each line ended by CR LF.
    std::string text() const;

    void first() { entryCursor_ = 0; }
    void last() { entryCursor_ = lastIndex_; }
    void next();
    void previous();

    // Appends after the cursor (callers call last() first); false when the page is full.
    [[nodiscard]] bool add(int x, int y, const std::string& title, const std::string& path,
                           const std::string& program, const std::string& icon,
                           const std::string& password, const std::string& key, int isPage,
                           int waitAfter, int askVariables, int isBatchFile);
    // Drops the current entry (deleting its page file if it is a page button
    // and the file has a page file's name); later entries move down keeping
    // their positions. 0 if the cursor is off the page.
    [[nodiscard]] bool removeCurrent(const Desk& desk);
    // Drops the current entry as removeCurrent does, but deletes no file: the
    // caller deletes a removed page's file once the page without it is saved.
    [[nodiscard]] bool dropCurrent();
    [[nodiscard]] bool setCurrent(const std::string& title, const std::string& path,
                                  const std::string& program, const std::string& icon,
                                  const std::string& password, const std::string& key, int isPage,
                                  int waitAfter, int askVariables, int isBatchFile);
    [[nodiscard]] bool setCurrentPosition(int x, int y);

    Entries& entries() { return entries_; }
    const Entries& entries() const { return entries_; }
    std::int16_t lastIndex() const { return lastIndex_; }
    std::int16_t entryCursor() const { return entryCursor_; }
    bool hasSubpages() const;
    // Whether the page file of that name holds page buttons (a missing file
    // holds none).
    static bool fileHasSubpages(const Desk& desk, const std::string& path);

    // The grid place of a button added as entry n.
    static int gridX(int n) { return (n % 5) * 124 + 47; }
    static int gridY(int n) { return (n / 5) * 85 + 95; }

    // Copies a page file; nothing is written when the source is missing or empty.
    [[nodiscard]] static bool copyPageFile(const Desk& desk, const std::string& source,
                                           const std::string& destination);
    // The first free name "PF-xx.xxx" (AA.AAA onwards) in the desk's
    // directory. False when every name is taken or the name would not fit a
    // button's path.
    [[nodiscard]] static bool newPageName(const Desk& desk, std::string& name);
    // True when the file's own name has the form PF-xx.xxx (letters). Only
    // such files are ever deleted with a page: a page button's path edited to
    // name another file must not take a document of the user with it.
    static bool isPageFileName(const std::string& path);
    // The file a page button's stored name stands for: the name itself when
    // that file exists (or the name is no page file name), else the page
    // file of that name in the desk's configuration directory, where the
    // desk makes them all. Reading, writing and deleting pages go through it.
    static std::string locate(const Desk& desk, const std::string& path);
    // Creates an empty page file (a new subpage); true on success.
    [[nodiscard]] static bool createEmpty(const Desk& desk, const std::string& path);

  private:
    bool currentValid() const { return entryCursor_ >= 0 && entryCursor_ <= lastIndex_; }
    bool readEntry(const std::vector<std::string>& lines, std::size_t& at, ButtonEntry& entry);

    Entries entries_{};
    std::int16_t entryCursor_ = 0;
    std::int16_t lastIndex_ = -1;
};
