#pragma once
// What the file chooser lists for the current drive and directory: the drives,
// then the subdirectories, then the files with one of the wanted extensions,
// in the order the system reports them, at most 1024 names.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ChooserList {
  public:
    static constexpr std::size_t capacity = 1024;
    static constexpr std::size_t extensionCapacity = 4;
    using Extensions = std::array<std::string, 3>;

    // Stands for every picture type the host reads (PNG, JPEG, SVG, ...).
    static constexpr const char* pictures = "+PIC";

    // The wanted extensions, each with its dot; ":" stands for none. With
    // programs on, files the host may run are listed too, whatever their
    // extension: a button's command is a host command line.
    explicit ChooserList(const Extensions& extensions, bool programs = false);

    // Lists the current directory of the current drive: afresh, or as the
    // last list had it when nothing was added to the directory, removed or
    // renamed since.
    void build();

    // Entry forms: "C:" for a drive, "NAME\" for a directory ("..\" for the
    // parent), "NAME.EXT" for a file.
    static bool isDrive(const std::string& entry);
    static bool isDirectory(const std::string& entry);

    const std::string& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    std::int16_t lastIndex() const { return static_cast<std::int16_t>(entries_.size()) - 1; }

  private:
    void add(const std::string& entry);
    void addDrives();
    void addListing();
    bool wanted(const std::string& fileName) const;

    Extensions extensions_;
    bool programs_ = false;
    std::vector<std::string> entries_;
};
