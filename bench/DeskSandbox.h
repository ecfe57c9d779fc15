#pragma once
// The files the benchmark runs the desk on, in a scratch directory mapped as
// drive D: the configuration directory D:\DESK with its page files, the
// icons under D:\ICONS, and the return state of a launch from deep inside.

#include <filesystem>
#include <string>
#include <vector>

class DeskSandbox {
  public:
    static constexpr int levels = 5; // root page and four subpages
    static constexpr int buttons = 20;

    // root: an empty directory; iconSource: the built demo icons (.ICN).
    DeskSandbox(std::filesystem::path root, const std::filesystem::path& iconSource);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path deskDirectory() const { return root_ / "DESK"; }
    // TOVANDEL_DRIVES for runs on this sandbox.
    std::string drives() const;

    // Five pages of 20 buttons each, every page's first button opening the next.
    void writeLevels() const;
    // MENUS.TMP as a launch from the deepest page leaves it (levels 1 to 4).
    // The desk deletes it when it has read it.
    void writeReturnState() const;
    // TB.GNF with the default options, as every desk that was ever set up
    // has one.
    void writeDefaultOptions() const;
    // TB.GNF with the default options but the blanker on after one minute.
    void writeBlankerOptions() const;
    // A root page whose only button, hot key T, runs `true`.
    void writeLaunchPage() const;

    // Old-format icon files (version 1), all pixels of one colour.
    static void writeOldIcons(const std::filesystem::path& directory, int count);
    // A DOS text file: each line ended by CR LF.
    static void writeLines(const std::filesystem::path& file,
                           const std::vector<std::string>& lines);

  private:
    std::vector<std::string> pageLines(int level) const;
    std::vector<std::string> icons_;
    std::filesystem::path root_;
};
