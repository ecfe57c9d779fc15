#pragma once
// The desk directory as one run of the import sees it: listed once at the
// start, then kept up to date with the files the run makes, so that every
// free name is chosen from the listing in hand and no file is looked for
// on the disk to find out whether it is there. The run holds the desk's
// lock, so no other program of the desk changes the directory meanwhile;
// while the folder is open the DOS layer is told so (a name that is not
// there as spelt is not looked for in another case).

#include <map>
#include <set>
#include <string>
#include <vector>

class DeskFolder {
  public:
    DeskFolder() = default;
    ~DeskFolder();
    DeskFolder(const DeskFolder&) = delete;
    DeskFolder& operator=(const DeskFolder&) = delete;

    // deskDir: the desk's DOS directory, ending in '\'. False when it cannot be listed.
    bool open(const std::string& deskDir);

    // The file of that name (any case) is in the directory.
    bool has(const std::string& name) const;
    // The DOS path by which the file of that name is reached: its host name
    // when it is there (perhaps in another case), else the name as given.
    std::string pathOf(const std::string& name) const;
    // The host path the file of that name has or will have.
    std::string hostPathOf(const std::string& name) const;
    // The name (in the desk directory) of a DOS path that names a file
    // right in the desk directory; empty for any other path.
    std::string nameIn(const std::string& path) const;
    // A file the run made or removed.
    void added(const std::string& name);
    void removed(const std::string& name);

    // The upper-case names of the files as listed at the start.
    const std::vector<std::string>& listed() const { return listed_; }
    // A new page file's name (PF-xx.xxx), the first one free; empty when none is.
    std::string freePageName() const;

    const std::string& directory() const { return deskDir_; }

  private:
    std::string deskDir_, hostDir_;
    std::set<std::string> taken_;                // DOS names and upper-case host names
    std::map<std::string, std::string> hostOf_;  // either of those -> host name
    std::vector<std::string> listed_;
    bool held_ = false;
};
