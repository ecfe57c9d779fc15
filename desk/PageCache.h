#pragma once
// What was last read of each page file of a desk, kept in a small file of
// the desk's own (PAGES.IDX, beside USAGE.IDX), so that reading the whole
// desk (Find reads every page) costs one look at each page file instead of
// opening and reading it.
//
// A page is taken from here only while its file carries the very stamp it
// had when it was read (host name, device and inode, size, modification
// and change times to the nanosecond), and only if that stamp had settled
// by then: a file written within a tick of the file system's clock before
// it was read could be written again without a new stamp, so such a page
// is read afresh next time. Nothing is kept for pages on a network drive,
// where this machine may see another machine's change only late. Like the
// usage index, the file is a cache: lost or damaged, it costs one reading
// of every page.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Desk.h"
#include "deskfile/ButtonEntry.h"

class PageCache {
  public:
    // How long before its reading a page file's last change must lie for
    // what was read to be kept: far more than any tick of a file system's
    // clock (FAT's is two seconds).
    static constexpr std::int64_t settleNanoseconds = 2'000'000'000;

    // The kept pages of the desk, from the file in `dir` (a DOS directory
    // ending in '\', or empty for the current one). A page file whose last
    // change lies at or after `settledBefore` when it is read is not kept;
    // settledNow() is the moment for a reading made now.
    PageCache(const Desk& desk, const std::string& dir, std::int64_t settledBefore);
    // Its pages point into the text it read: it stays where it was made.
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;
    static std::int64_t settledNow();

    // The entries of a page (a page button's stored name) as its file holds
    // them: from what is kept while the file is unchanged, else from the
    // file, kept for the next time. False when the page cannot be read.
    bool read(const std::string& stored, std::vector<ButtonEntry>& entries);
    // Writes the kept pages back when anything changed; the pages read
    // since the cache was made are kept, the rest left out. False when the
    // file could not be written (nothing is lost but time).
    bool save();

    // How many buttons the kept pages hold together.
    std::size_t entriesKept() const { return entriesKept_; }
    // How many pages came from what was kept, and how many from their files.
    std::size_t kept() const { return kept_; }
    std::size_t readAfresh() const { return readAfresh_; }

    // The file's text and back (tests and the cache itself).
    static bool parseEntries(std::string_view text, std::size_t count,
                             std::vector<ButtonEntry>& entries);
    static bool entriesText(const std::vector<ButtonEntry>& entries, std::string& text);

  private:
    struct Page {
        std::string stamp;
        std::size_t count = 0;
        std::string_view lines; // in loaded_, or in own
        std::string own;        // the text of a page read afresh
        bool visited = false;
    };
    void load();
    bool stampOf(const std::string& stored, std::string& path, std::string& stamp,
                 std::int64_t& lastChange);
    bool onNetworkDrive(const std::string& path);

    Desk desk_;
    std::string file_;
    std::int64_t settledBefore_ = 0;
    std::string loaded_;
    std::unordered_map<std::string, Page> pages_;
    std::unordered_map<std::string, bool> networkDirectories_;
    bool changed_ = false;
    std::size_t kept_ = 0, readAfresh_ = 0, entriesKept_ = 0;
};
