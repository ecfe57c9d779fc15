#include "fuzz/FuzzOutsideEntries.h"

#include "fuzz/FuzzDrive.h"
#include "platform/dos/Dos.h"
#include "platform/host/PictureSize.h"
#include "platform/host/SdlImages.h"
#include "tools/tovimport/DesktopEntry.h"
#include "tools/tovimport/IconTheme.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string bytesOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::string scratchHost(const char* name) {
    return Dos::hostPath(std::string("D:\\") + name);
}

} // namespace

// Any bytes are decoded or refused; what is decoded fits the bound its
// header was measured against, and has a pixel for every place.
bool FuzzOutsideEntries::pictureFile(const std::uint8_t* data, std::size_t size) {
    static const char* const extensions[] = {"png", "bmp", "gif", "jpg", "tga",  "svg",
                                             "xpm", "pcx", "ico", "tif", "webp", "pnm"};
    if (size == 0) return true;
    const FuzzDrive& drive = FuzzDrive::enter();
    const std::string name =
        std::string("PIC.") + extensions[data[0] % (sizeof extensions / sizeof *extensions)];
    drive.put(name, data + 1, size - 1);
    RgbImage image;
    bool ok = true;
    for (const int width : {0, 32}) {
        if (!SdlImages::decode(scratchHost(name.c_str()), image, width)) continue;
        ok = ok && image.width >= 1 && image.height >= 1 && image.width <= SdlImages::largestSide &&
             image.height <= SdlImages::largestSide &&
             image.pixels.size() == static_cast<std::size_t>(image.width) * image.height &&
             (image.alpha.empty() || image.alpha.size() == image.pixels.size());
    }
    const PictureSize::Measure m =
        PictureSize::measure(bytesOf(data + 1, size - 1), name.substr(4));
    return ok && m.width >= 0 && m.height >= 0;
}

// An entry is shown or skipped with its reason; a shown one has a name and a
// command.
bool FuzzOutsideEntries::desktopEntry(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    drive.put("fuzz.desktop", data, size);
    DesktopEntry entry;
    const bool shown = entry.read(scratchHost("fuzz.desktop"));
    if (shown != entry.skipReason.empty()) return false;
    if (shown && (entry.name.empty() || entry.command.empty())) return false;
    return true;
}

// Whatever the theme's index says of its folders and parents (itself, many
// times), a look-up ends and finds nothing outside the scratch disk.
bool FuzzOutsideEntries::iconTheme(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    const std::string root = scratchHost("");
    std::error_code ec;
    std::filesystem::create_directories(root + "/share/icons/Fuzz/32", ec);
    std::filesystem::create_directories(root + "/config/gtk-3.0", ec);
    drive.put("share/icons/Fuzz/index.theme", data, size);
    drive.put("config/gtk-3.0/settings.ini", "[Settings]\ngtk-icon-theme-name=Fuzz\n");
    setenv("HOME", (root + "/home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/home").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    IconTheme theme;
    const std::string found = theme.find("missing");
    return found.empty() || found.rfind(root, 0) == 0;
}
