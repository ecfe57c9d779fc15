#pragma once
// Finds the picture file for a desktop entry's Icon the way icon themes are
// searched: a full path is taken as it is; a name is looked up in the user's
// theme where it is known (GTK's settings), the themes it inherits from,
// then hicolor, each at the size nearest 32 (a scalable drawing fits any
// size), and last in /usr/share/pixmaps (the name as it is, or with its
// size after it: "mini.xterm_32x32"). PNG, SVG and XPM files are used. A
// picture that shows nothing on a button (no pixel differs from the face:
// a drawing of text alone) is passed over for the next one; with none left
// the button gets the generic picture.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "iconfile/IconPixels.h"

class IconTheme {
  public:
    static constexpr int wantedSize = 32;

    IconTheme();
    // The host path of the picture, or empty when none is found.
    std::string find(const std::string& icon);
    // Every picture file find would try, best first, each once (find takes
    // the first that renders something).
    std::vector<std::string> candidates(const std::string& icon);
    // The icon the picture last found makes (find tries each picture it
    // finds as an icon): an import uses it instead of converting it again.
    const IconPixels& foundPixels() const { return pixels_; }
    // True when the picture shows anything on a button; its icon in `pixels`.
    static bool rendersSomething(const std::string& file, IconPixels& pixels);

    // The theme named in $XDG_CONFIG_HOME/gtk-3.0/settings.ini (or gtk-4.0),
    // empty when none is.
    static std::string userTheme();
    // Where themes live: ~/.icons, $XDG_DATA_HOME/icons, $XDG_DATA_DIRS/icons.
    static std::vector<std::string> baseFolders();

  private:
    struct Folder {
        std::string name;
        int size = 0, minSize = 0, maxSize = 0;
    };
    struct Theme {
        std::vector<Folder> folders;
        std::vector<std::string> parents;
    };

    const Theme& theme(const std::string& name);
    // Every picture of the name a theme offers, best first.
    void lookUp(const std::string& icon, const std::string& themeName,
                std::set<std::string>& visited, std::vector<std::string>& found);
    std::string inFolder(const std::string& themeName, const Folder& folder,
                         const std::string& icon);
    const std::set<std::string>& filesIn(const std::string& directory);

    std::vector<std::string> bases_;
    std::map<std::string, Theme> themes_;
    std::map<std::string, std::set<std::string>> listed_; // the files of each folder looked in
    std::string user_;
    IconPixels pixels_{};
    bool userKnown_ = false;
};
