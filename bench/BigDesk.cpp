/*
 * Writes large desks to the scratch directory as trees of page files with usage logs beside them,
 * then lends one to a benchmark. write must have run first, since the constructor copies a log
 * that it left. While a BigDesk lives, the caller's DeskState points at the big desk; the
 * destructor puts the saved state back.
 */
#include "bench/BigDesk.h"

#include <fstream>
#include <functional>

#include "deskfile/PageFile.h"

namespace fs = std::filesystem;

const BigDesk::Shape BigDesk::shapes[2] = {{"D:\\BIG\\", "BIG", 2, 2020},
                                           {"D:\\HUGE\\", "HUGE", 3, 20220}};

namespace {

constexpr int logSizes[] = {1000, 1000000};

// The page number becomes three base-26 letters after the dot: 0 gives PF-AA.AAA, 27 gives
// PF-AA.ABB. Names stay distinct up to 17575.
std::string bigPage(const BigDesk::Shape& desk, int n) {
    std::string name = "PF-AA.AAA";
    name[6] = static_cast<char>('A' + n / 676);
    name[7] = static_cast<char>('A' + n / 26 % 26);
    name[8] = static_cast<char>('A' + n % 26);
    return std::string(desk.dir) + name;
}

fs::path logCopy(const fs::path& scratch, const BigDesk::Shape& desk, int lines) {
    return scratch / desk.folder / ("LOG" + std::to_string(lines) + ".TXT");
}

bool writeUsageLog(const fs::path& file, int lines, int buttons) {
    std::ofstream log(file, std::ios::binary);
    std::string block;
    for (int i = 0; i < lines; ++i) {
        std::string title =
            "Program " + std::to_string(1 + static_cast<long long>(i) * 7919 % buttons);
        // Padded so that the date starts at the same column in every line.
        title.resize(25, ' ');
        block += title + "Tue Mar 05 14:07:09 1996    Elapsed Time:  0:00:05\r\n";
        if (block.size() > (1 << 20)) {
            log << block;
            block.clear();
        }
    }
    log << block;
    return static_cast<bool>(log);
}

} // namespace

// The pages are written as the desk in that directory writes its own: a
// desk writes page files only into its configuration directory.
bool BigDesk::write(const fs::path& scratch, const Shape& form,
                    const std::vector<std::string>& icons) {
    fs::create_directories(scratch / form.folder);
    const Desk bigDesk{form.dir};
    // Page 0 is the top page, so numbers for the pages below start at 1.
    int next = 1, made = 0, programs = 0;
    bool written = true;
    std::function<void(int, int)> fill = [&](int pageNumber, int level) {
        const int pages = level < form.levels ? 10 : 0;
        PageFile page;
        std::vector<int> children;
        for (int n = 0; n < (pages ? 20 : 18); ++n) {
            page.last();
            const std::string icon =
                "D:\\ICONS\\" + icons[static_cast<std::size_t>(made++) % icons.size()];
            if (n < pages) {
                // The number goes both into the button's path and into children, so the file
                // written later has the name this button points to.
                children.push_back(next);
                written = page.add(PageFile::gridX(n), PageFile::gridY(n),
                                   "Group " + std::to_string(next), bigPage(form, next), "", icon,
                                   "", "", 1, 0, 0, 0) &&
                          written;
                ++next;
            } else {
                ++programs;
                written = page.add(PageFile::gridX(n), PageFile::gridY(n),
                                   "Program " + std::to_string(programs), "D:\\",
                                   "prog" + std::to_string(programs) + ".exe", icon, "", "", 0, 0,
                                   0, 0) &&
                          written;
            }
        }
        // After a failure no further page is written, but the walk goes on to its end and the
        // result is tested there.
        written = written && page.write(bigDesk, bigPage(form, pageNumber)) == 1;
        for (int child : children)
            fill(child, level + 1);
    };
    fill(0, 0);
    // The button count must match the shape's, as findOpen compares the index size with it.
    if (!written || made != form.buttons) return false;
    for (int lines : logSizes)
        if (!writeUsageLog(logCopy(scratch, form, lines), lines, programs)) return false;
    return true;
}

BigDesk::BigDesk(benchmark::State& state, DeskState& desk, const fs::path& scratch)
    : shape(shapes[state.range(0)]), desk_(desk), saved_(desk) {
    // saved_ already holds a full copy, so changes from here on are undone by the destructor.
    desk.desk.dir = shape.dir;
    desk.levelPageFile[0] = bigPage(shape, 0);
    const fs::path folder = scratch / shape.folder;
    // state.range(1) must be one of logSizes, or there is no log to copy and copy_file throws.
    fs::copy_file(logCopy(scratch, shape, static_cast<int>(state.range(1))), folder / "USAGE.LOG",
                  fs::copy_options::overwrite_existing);
    // An index left by an earlier benchmark may describe a log of another length.
    fs::remove(folder / "USAGE.IDX");
}

BigDesk::~BigDesk() {
    desk_ = saved_;
}
