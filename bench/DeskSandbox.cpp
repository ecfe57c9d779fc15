/*
 * Builds a scratch drive for the benchmark: the constructor makes the directories and copies the
 * icons, then the write methods fill DESK with page, state and option files. A page is assembled
 * in memory by pageLines through addEntry and goes to disk through writeLines. Some methods write
 * the same file, so the last call decides: writeLaunchPage replaces the root page of writeLevels,
 * and the two option writers replace each other's TB.GNF.
 */
#include "bench/DeskSandbox.h"

#include <array>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string pageName(int level) {
    return "PF-AA.AA" + std::string(1, static_cast<char>('A' + level));
}

// The 13 lines of one button entry of a page file.
void addEntry(std::vector<std::string>& lines, int n, const std::string& title,
              const std::string& path, const std::string& program, const std::string& icon,
              char key, int isPage) {
    // Buttons fill a grid of five columns, row by row: n = 7 is column 2 of row 1, so x = 2 * 124
    // + 47 = 295 and y = 85 + 95 = 180.
    const int x = (n % 5) * 124 + 47, y = (n / 5) * 85 + 95;
    for (const std::string& line :
         {std::to_string(x), std::to_string(y), title, path, program, icon, std::string(),
          std::string(1, key), std::to_string(isPage), std::string("0"), std::string("0"),
          std::string("0"), std::string()})
        lines.push_back(line);
}

} // namespace

DeskSandbox::DeskSandbox(fs::path root, const fs::path& iconSource) : root_(std::move(root)) {
    fs::create_directories(deskDirectory());
    fs::create_directories(root_ / "ICONS");
    for (const auto& entry : fs::directory_iterator(iconSource)) {
        if (entry.path().extension() != ".ICN") continue;
        fs::copy_file(entry.path(), root_ / "ICONS" / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
        icons_.push_back(entry.path().filename().string());
    }
    // pageLines takes a remainder by the number of icons and writeLaunchPage takes the first one,
    // so the list must not stay empty. Only the name is added, no file is made for it.
    if (icons_.empty()) icons_.push_back("NONE.ICN");
}

std::string DeskSandbox::drives() const {
    return "C=/;D=" + root_.string();
}

std::vector<std::string> DeskSandbox::pageLines(int level) const {
    // The second line holds the highest button index, not the count: 19 for 20 buttons.
    std::vector<std::string> lines{"", std::to_string(buttons - 1)};
    for (int n = 0; n < buttons; ++n) {
        const std::string icon =
            "D:\\ICONS\\" + icons_[static_cast<std::size_t>(n) % icons_.size()];
        // The deepest page has no next level to open, so its button 0 becomes an ordinary program
        // with the key B.
        if (n == 0 && level + 1 < levels)
            addEntry(lines, n, "Level " + std::to_string(level + 1),
                     "D:\\DESK\\" + pageName(level + 1), "", icon, 'A', 1);
        else
            addEntry(lines, n, "Program " + std::to_string(n), "D:\\", "true", icon,
                     static_cast<char>('B' + n), 0);
    }
    return lines;
}

void DeskSandbox::writeLevels() const {
    for (int level = 0; level < levels; ++level)
        writeLines(deskDirectory() / pageName(level), pageLines(level));
}

void DeskSandbox::writeReturnState() const {
    std::vector<std::string> lines;
    for (int level = 1; level < levels; ++level) {
        lines.push_back("D:\\DESK\\" + pageName(level));
        lines.push_back("Level " + std::to_string(level));
    }
    writeLines(deskDirectory() / "MENUS.TMP", lines);
}

void DeskSandbox::writeLaunchPage() const {
    std::vector<std::string> lines{"", "0"};
    addEntry(lines, 0, "True", "", "true", "D:\\ICONS\\" + icons_.front(), 'T', 0);
    writeLines(deskDirectory() / pageName(0), lines);
}

void DeskSandbox::writeDefaultOptions() const {
    writeLines(deskDirectory() / "TB.GNF",
               {"1",  "1", "1", "1", "1",        "1", "6", "0", "4", "63",
                "63", "7", "0", "1", "Tovandel", "",  "",  "10", "", ""});
}

// Differs from the default options in two lines: the 13th is 1 instead of 0, the 18th 1 instead of
// 10.
void DeskSandbox::writeBlankerOptions() const {
    writeLines(deskDirectory() / "TB.GNF",
               {"1",  "1", "1", "1", "1",        "1", "6", "0", "4", "63",
                "63", "7", "1", "1", "Tovandel", "",  "",  "1", "",  ""});
}

void DeskSandbox::writeOldIcons(const fs::path& directory, int count) {
    fs::create_directories(directory);
    // 3 header bytes, then 32 * 32 pixels at two to a byte: 3 + 512 = 515.
    std::array<char, 515> bytes{};
    bytes[0] = 31, bytes[1] = 31, bytes[2] = 1; // last column, last row, old version
    for (std::size_t i = 3; i < bytes.size(); ++i)
        bytes[i] = 0x12; // colours 1 and 2 in the old order
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        std::string name(8 - number.size(), '0');
        name[0] = 'I';
        name.append(number).append(".ICN");
        std::ofstream(directory / name, std::ios::binary).write(bytes.data(), bytes.size());
    }
}

void DeskSandbox::writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines)
        out << line << "\r\n";
}
