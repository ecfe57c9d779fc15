#pragma once
// The icons of many desktop entries at once: each entry's picture looked up
// in the icon themes (IconTheme::candidates, on one thread, which holds the
// themes' listings) and converted into an icon on worker threads,
// several entries at a time, in the order of the entries, while the caller
// goes on: it waits only for the icon it needs next. What comes out is what
// IconTheme::find gives entry by entry: the first picture of each that
// renders something. With one thread allowed (TOVANDEL_THREADS=1) every
// icon is converted before the constructor returns.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "iconfile/IconPixels.h"
#include "platform/os/BesideThread.h"
#include "tools/tovimport/IconTheme.h"

class EntryIcons {
  public:
    struct Found {
        std::string picture; // empty: none renders anything
        IconPixels pixels{};
    };
    // Every picture file each Icon value may be, best first (IconTheme::candidates).
    static std::vector<std::vector<std::string>> candidates(const std::vector<std::string>& icons);
    // One for each entry's candidates, converted in their order.
    explicit EntryIcons(std::vector<std::vector<std::string>> pictures);
    ~EntryIcons(); // waits for the conversions under way
    EntryIcons(const EntryIcons&) = delete;
    EntryIcons& operator=(const EntryIcons&) = delete;

    // The icon of the i-th Icon value, once converted.
    const Found& of(std::size_t i);

  private:
    void convert(std::size_t i);
    void convertAll();

    std::vector<std::vector<std::string>> pictures_;
    std::vector<Found> found_;
    std::unique_ptr<std::atomic<bool>[]> done_;
    std::unique_ptr<BesideThread> converter_; // last: it ends first
};
