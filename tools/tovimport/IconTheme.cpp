#include "tools/tovimport/IconTheme.h"

#include "iconfile/PictureIcon.h"

#include <glib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* extensions[] = {".png", ".svg", ".xpm"};
constexpr char pixmaps[] = "/usr/share/pixmaps";

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A variable that is set but empty counts as unset, so an empty XDG_DATA_DIRS still yields the
// standard folders.
std::string environment(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The error is what tells an absent or malformed number from a real 0, as GLib returns 0 for both.
int integerOf(GKeyFile* keys, const char* group, const char* key, int fallback) {
    GError* error = nullptr;
    const int value = g_key_file_get_integer(keys, group, key, &error);
    if (error) {
        g_error_free(error);
        return fallback;
    }
    return value;
}

std::string stringOf(GKeyFile* keys, const char* group, const char* key) {
    gchar* value = g_key_file_get_string(keys, group, key, nullptr);
    std::string out = value ? value : "";
    g_free(value);
    return out;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    gchar** parts = g_strsplit(text.c_str(), ",", -1);
    for (gchar** p = parts; p && *p; ++p) {
        std::string part = g_strstrip(*p);
        if (!part.empty()) out.push_back(part);
    }
    g_strfreev(parts);
    return out;
}

} // namespace

IconTheme::IconTheme() : bases_(baseFolders()) {}

// The order decides which copy of an icon wins: the user's own folders come before the system's.
// Entries of XDG_DATA_DIRS that are not full paths are passed over.
std::vector<std::string> IconTheme::baseFolders() {
    const std::string home = environment("HOME", "");
    std::vector<std::string> out{home + "/.icons",
                                 environment("XDG_DATA_HOME", home + "/.local/share") + "/icons"};
    const std::string dirs = environment("XDG_DATA_DIRS", "/usr/local/share/:/usr/share/");
    gchar** parts = g_strsplit(dirs.c_str(), ":", -1);
    for (gchar** p = parts; p && *p; ++p)
        if (**p == '/') out.push_back(std::string(*p) + "/icons");
    g_strfreev(parts);
    return out;
}

// The GTK 3 setting is preferred to the GTK 4 one; the result is empty when neither file names a
// theme.
std::string IconTheme::userTheme() {
    const std::string config = environment("XDG_CONFIG_HOME", environment("HOME", "") + "/.config");
    for (const char* gtk : {"/gtk-3.0/settings.ini", "/gtk-4.0/settings.ini"}) {
        GKeyFile* keys = g_key_file_new();
        std::string name;
        if (g_key_file_load_from_file(keys, (config + gtk).c_str(), G_KEY_FILE_NONE, nullptr))
            name = stringOf(keys, "Settings", "gtk-icon-theme-name");
        g_key_file_free(keys);
        if (!name.empty()) return name;
    }
    return {};
}

// A theme's folders come from its index.theme; a theme without one (a
// scratch hicolor, say) is taken from its folders' names: "32x32/apps" holds
// pictures of 32, "scalable/apps" drawings of any size.
const IconTheme::Theme& IconTheme::theme(const std::string& name) {
    if (auto found = themes_.find(name); found != themes_.end()) return found->second;
    Theme t;
    bool indexed = false;
    // The first index that loads describes the theme, and later base folders are not asked for
    // another. Their pictures still count, because inFolder() looks for the theme's folders under
    // every base.
    for (const std::string& base : bases_) {
        const std::string index = base + "/" + name + "/index.theme";
        if (!isFile(index)) continue;
        GKeyFile* keys = g_key_file_new();
        if (g_key_file_load_from_file(keys, index.c_str(), G_KEY_FILE_NONE, nullptr)) {
            indexed = true;
            t.parents = split(stringOf(keys, "Icon Theme", "Inherits"));
            for (const std::string& dir : split(stringOf(keys, "Icon Theme", "Directories"))) {
                // Folders for scaled displays are left out, since their pictures have more pixels
                // than their Size says.
                if (integerOf(keys, dir.c_str(), "Scale", 1) != 1) continue;
                Folder f{dir, integerOf(keys, dir.c_str(), "Size", 0), 0, 0};
                const std::string type = stringOf(keys, dir.c_str(), "Type");
                if (type == "Fixed") {
                    f.minSize = f.maxSize = f.size;
                } else if (type == "Scalable") {
                    f.minSize = integerOf(keys, dir.c_str(), "MinSize", f.size);
                    f.maxSize = integerOf(keys, dir.c_str(), "MaxSize", f.size);
                } else {
                    // Threshold is also the type of a folder that names none. Size 32 with the
                    // default threshold of 2 serves sizes 30 to 34.
                    const int threshold = integerOf(keys, dir.c_str(), "Threshold", 2);
                    f.minSize = f.size - threshold;
                    f.maxSize = f.size + threshold;
                }
                // A folder without a usable Size got 0 above and is dropped here.
                if (f.size > 0) t.folders.push_back(f);
            }
        }
        g_key_file_free(keys);
        if (indexed) break;
    }
    if (!indexed) {
        for (const std::string& base : bases_) {
            std::error_code ec;
            for (fs::directory_iterator size(base + "/" + name, ec), end; !ec && size != end;
                 size.increment(ec)) {
                const std::string sizeName = size->path().filename().string();
                int n = 0;
                const bool scalable = sizeName == "scalable";
                // Both numbers go into n, so the second one stays: "32x32" gives 32. Names of any
                // other form are no size folders.
                if (!scalable && std::sscanf(sizeName.c_str(), "%dx%d", &n, &n) != 2) continue;
                std::error_code ec2;
                for (fs::directory_iterator ctx(size->path(), ec2), end2; !ec2 && ctx != end2;
                     ctx.increment(ec2))
                    if (ctx->is_directory(ec2)) {
                        const std::string dir = sizeName + "/" + ctx->path().filename().string();
                        // A drawing gets the range 1 to 512 so that it fits nearly any wanted
                        // size; the 48 serves only for sorting.
                        t.folders.push_back(scalable ? Folder{dir, 48, 1, 512}
                                                     : Folder{dir, n, n, n});
                    }
            }
        }
    }
    // lookUp() takes the first folder that fits, and the disk lists them in no fixed order.
    // Differing limits mark a drawing: 32x32 with 32 to 32 sorts before scalable with 1 to 512, so
    // a picture made for the size is preferred to a drawing.
    if (!indexed)
        // As an index lists them: the fixed sizes, small to large, then the drawings.
        std::stable_sort(t.folders.begin(), t.folders.end(), [](const Folder& a, const Folder& b) {
            const bool aScalable = a.minSize != a.maxSize, bScalable = b.minSize != b.maxSize;
            return aScalable != bScalable ? bScalable : a.size < b.size;
        });
    // A theme without parents falls back on hicolor; hicolor itself is excepted, or it would
    // become its own parent.
    if (name != "hicolor" && t.parents.empty()) t.parents.push_back("hicolor");
    // A theme that was not found is kept as well, with no folders and hicolor as parent, so it is
    // not searched for again.
    return themes_[name] = t;
}

// Each folder of a theme is listed once, the first time an icon is looked
// for in it: an import of thousands of entries then asks the disk once for
// each folder instead of three times for each entry and folder.
const std::set<std::string>& IconTheme::filesIn(const std::string& directory) {
    auto [kept, isNew] = listed_.try_emplace(directory);
    if (!isNew) return kept->second;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) kept->second.insert(it->path().filename().string());
    return kept->second;
}

std::string IconTheme::inFolder(const std::string& themeName, const Folder& folder,
                                const std::string& icon) {
    for (const std::string& base : bases_) {
        const std::string directory = base + "/" + themeName + "/" + folder.name;
        const std::set<std::string>& files = filesIn(directory);
        for (const char* ext : extensions)
            if (files.count(icon + ext)) return directory + "/" + icon + ext;
    }
    return {};
}

// An exact size first; then the other folders, nearest sizes first; then
// the themes inherited from. Each theme is looked in once: a theme that
// names itself, or the same parent many times over, would otherwise have
// its folders read again for every way to it.
void IconTheme::lookUp(const std::string& icon, const std::string& themeName,
                       std::set<std::string>& visited, std::vector<std::string>& found) {
    if (!visited.insert(themeName).second) return;
    const Theme& t = theme(themeName);
    std::vector<std::pair<int, std::string>> others;
    for (const Folder& f : t.folders) {
        const std::string file = inFolder(themeName, f, icon);
        if (file.empty()) continue;
        const int distance = wantedSize < f.minSize   ? f.minSize - wantedSize
                             : wantedSize > f.maxSize ? wantedSize - f.maxSize
                                                      : 0;
        if (distance == 0)
            found.push_back(file);
        else
            others.emplace_back(distance, file);
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& other : others)
        found.push_back(other.second);
    for (const std::string& parent : t.parents)
        lookUp(icon, parent, visited, found);
}

// Nothing but the button's face: a drawing of text alone, say, or a picture
// transparent all over.
bool IconTheme::rendersSomething(const std::string& file, IconPixels& pixels) {
    constexpr std::int16_t face = 8;
    for (auto& column : pixels)
        column.fill(face);
    if (!PictureIcon::read(file, pixels)) return false;
    for (const auto& column : pixels)
        for (const std::int16_t colour : column)
            if (colour != face) return true;
    return false;
}

std::vector<std::string> IconTheme::candidates(const std::string& icon) {
    if (icon.empty()) return {};
    if (icon.front() == '/') return isFile(icon) ? std::vector<std::string>{icon} : std::vector<std::string>{};
    // An old-style name with its extension is looked up without it.
    std::string name = icon;
    for (const char* ext : extensions)
        if (name.size() > 4 && name.ends_with(ext)) name.resize(name.size() - 4);
    std::vector<std::string> found;
    if (!userKnown_) user_ = userTheme(), userKnown_ = true;
    const std::string& user = user_;
    std::set<std::string> visited;
    lookUp(name, user.empty() ? "hicolor" : user, visited, found);
    lookUp(name, "hicolor", visited, found);
    // The pixmaps folder holds a name as it is or with its size after it;
    // it is listed once, as the themes' folders are.
    const std::set<std::string>& loose = filesIn(pixmaps);
    for (const char* size : {"", "_32x32", "_48x48", "_16x16"})
        for (const char* ext : extensions)
            if (loose.count(name + size + ext))
                found.push_back(std::string(pixmaps) + "/" + name + size + ext);
    std::vector<std::string> distinct;
    for (std::string& file : found)
        if (std::find(distinct.begin(), distinct.end(), file) == distinct.end())
            distinct.push_back(std::move(file));
    return distinct;
}

std::string IconTheme::find(const std::string& icon) {
    for (const std::string& file : candidates(icon))
        if (rendersSomething(file, pixels_)) return file;
    return {};
}
