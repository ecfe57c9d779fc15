// bench_desk: the desk's drawing and file work in process, under Google
// Benchmark. Usage: bench_desk [benchmark flags] BIN_DIR SCRATCH_DIR
// BIN_DIR holds the toolbar pictures and icons/; SCRATCH_DIR becomes drive D:,
// the configuration directory, and the current directory.
//
// Benchmarks are registered from main: the program has no namespace-scope
// objects with dynamic initialisation.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/BigDesk.h"
#include "core/DeskState.h"
#include "desk/DeskSession.h"
#include "deskfile/PageFile.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/FindDialog.h"
#include "iconfile/IconPictures.h"
#include "icons/ChooserListing.h"
#include "icons/FileChooserDialog.h"
#include "platform/bios/BiosMachine.h"
#include "platform/bios/KeyCodes.h"
#include "platform/dos/Dos.h"
#include "platform/dos/DosMachine.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/GraphicsMachine.h"
#include "platform/host/HostMachine.h"
#include "platform/mouse/MouseMachine.h"
#include "platform/pcx/PcxMachine.h"
#include "ui/Commands.h"
#include "ui/Dialog.h"
#include "ui/GraphicsScreen.h"
#include "ui/MessageBox.h"
#include "ui/WindowStack.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* pagePath = "D:\\PF-AA.AAA";

// The toolbar pictures beside the "program", the icons under D:\ICONS.
std::vector<std::string> copyPictures(const fs::path& bin, const fs::path& scratch) {
    std::vector<std::string> icons;
    fs::create_directories(scratch / "ICONS");
    for (const auto& entry : fs::directory_iterator(bin))
        if (entry.path().extension() == ".TBI")
            fs::copy_file(entry.path(), scratch / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    for (const auto& entry : fs::directory_iterator(bin / "icons")) {
        if (entry.path().extension() != ".ICN") continue;
        fs::copy_file(entry.path(), scratch / "ICONS" / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
        icons.push_back(entry.path().filename().string());
    }
    if (icons.empty()) icons.push_back("NONE.ICN");
    return icons;
}

// A page of 20 program buttons, each with a picture.
bool writeFullPage(const DeskState& desk, const std::vector<std::string>& icons) {
    PageFile page;
    for (int n = 0; n < PageFile::capacity; ++n) {
        page.last();
        const std::string icon = "D:\\ICONS\\" + icons[static_cast<std::size_t>(n) % icons.size()];
        const std::string key(1, static_cast<char>('B' + n));
        if (!page.add(PageFile::gridX(n), PageFile::gridY(n), "Program " + std::to_string(n),
                      "D:\\", "true", icon, "", key, 0, 0, 0, 0))
            return false;
    }
    return page.write(desk.desk, pagePath) == 1;
}

bool setUpDesk(DeskState& desk, const fs::path& scratch) {
    Dos::configureDrives("C=/;D=" + fs::canonical(scratch).string());
    Dos::setDrive(3);
    if (!Dos::changeDirectory("D:\\")) return false;
    desk.desk.dir = "D:\\";
    desk.levelPageFile[0] = pagePath;
    desk.levelTitle[0] = "Tovandel";
    desk.currentLevel = 0;
    return true;
}

void destroyClosed() {
    std::vector<Dialog*> closed;
    closed.swap(pendingDeletion());
    for (Dialog* d : closed)
        delete d;
}

// The desk window drawn once, so its icons are captured; then redrawn whole.
void pageRedraw(benchmark::State& state) {
    Dialog* desk = topWindow();
    for (auto _ : state) {
        desk->draw();
        benchmark::DoNotOptimize(Graphics::pixels());
        benchmark::ClobberMemory();
    }
}

// The yardstick: every pixel of the screen written once, the fastest way the
// raster layer offers.
void screenWrite(benchmark::State& state) {
    int colour = 0;
    for (auto _ : state) {
        Graphics::setFillStyle(SolidFill, colour = (colour + 1) & 15);
        Graphics::bar(0, 0, Graphics::maxX(), Graphics::maxY());
        benchmark::DoNotOptimize(Graphics::pixels());
        benchmark::ClobberMemory();
    }
    topWindow()->draw();
}

// A message box over the desk: saves the screen under it in two halves,
// draws itself; closing puts both halves back. Destroyed as the next
// keyboard poll would.
void dialogOpenClose(benchmark::State& state) {
    for (auto _ : state) {
        Dialog* box = new MessageBox("Information", "The benchmark opens and closes this box.");
        box->close();
        destroyClosed();
    }
}

void pageFileRead(benchmark::State& state, const DeskState& desk) {
    for (auto _ : state) {
        PageFile page;
        if (page.read(desk.desk, pagePath) != 1 || page.lastIndex() != PageFile::capacity - 1) {
            state.SkipWithError("the page file did not read back");
            break;
        }
        benchmark::DoNotOptimize(page.entries());
    }
}

void pageFileWrite(benchmark::State& state, const DeskState& desk) {
    PageFile page;
    if (page.read(desk.desk, pagePath) != 1) state.SkipWithError("no page file to copy");
    for (auto _ : state) {
        if (page.write(desk.desk, "D:\\PF-AA.AAB") != 1) {
            state.SkipWithError("the page file could not be written");
            break;
        }
    }
}

// A directory of `count` files with long host names, every second one an
// icon, as D:\FILESn.
std::string fileDirectory(const fs::path& scratch, int count) {
    const std::string name = "FILES" + std::to_string(count);
    const fs::path dir = scratch / name;
    if (!fs::exists(dir / "done")) {
        fs::create_directories(dir);
        for (int i = 0; i < count; ++i) {
            char file[32];
            std::snprintf(file, sizeof file, "picture-%05d.%s", i, i % 2 ? "ICN" : "txt");
            std::FILE* f = std::fopen((dir / file).c_str(), "wb");
            if (f) std::fclose(f);
        }
        std::FILE* f = std::fopen((dir / "done").c_str(), "wb");
        if (f) std::fclose(f);
    }
    return "D:\\" + name;
}

// The file chooser opened on a directory (it lists and draws it) and closed.
void chooserOpen(benchmark::State& state, const fs::path& scratch) {
    const std::string dir = fileDirectory(scratch, static_cast<int>(state.range(0)));
    if (!Dos::changeDirectory(dir)) {
        state.SkipWithError("the directory cannot be entered");
        return;
    }
    for (auto _ : state) {
        auto* chooser =
            new FileChooserDialog("Read icon", ".ICN", ":", ":", FileChooserDialog::FullPath);
        benchmark::DoNotOptimize(chooser->list().lastIndex());
        chooser->close();
        destroyClosed();
    }
    if (!Dos::changeDirectory("D:\\")) state.SkipWithError("D:\\ cannot be entered again");
}

// The same on a directory changed a moment before each open, which no
// listing kept from before may stand for: every lookup reads it afresh.
void chooserOpenChanged(benchmark::State& state, const fs::path& scratch) {
    const std::string dir = fileDirectory(scratch, static_cast<int>(state.range(0)));
    const fs::path marker = scratch / ("FILES" + std::to_string(state.range(0))) / "changed";
    if (!Dos::changeDirectory(dir)) {
        state.SkipWithError("the directory cannot be entered");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(marker);
        state.ResumeTiming();
        auto* chooser =
            new FileChooserDialog("Read icon", ".ICN", ":", ":", FileChooserDialog::FullPath);
        benchmark::DoNotOptimize(chooser->list().lastIndex());
        chooser->close();
        destroyClosed();
        state.PauseTiming();
        std::FILE* f = std::fopen(marker.c_str(), "wb");
        if (f) std::fclose(f);
        state.ResumeTiming();
    }
    fs::remove(marker);
    if (!Dos::changeDirectory("D:\\")) state.SkipWithError("D:\\ cannot be entered again");
}

// Its yardstick: the names of the same directory read, nothing more.
void directoryRead(benchmark::State& state, const fs::path& scratch) {
    fileDirectory(scratch, static_cast<int>(state.range(0)));
    const fs::path dir = scratch / ("FILES" + std::to_string(state.range(0)));
    for (auto _ : state) {
        std::size_t names = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            names += entry.path().filename().native().size() > 0;
        benchmark::DoNotOptimize(names);
    }
}

// Find's index of the usage log, made as Find makes it when it opens.
void makeIndex(DeskState& desk) {
    auto* find = new FindDialog(desk);
    find->close();
    destroyClosed();
}

// Opening Find: the whole desk read, the use from the desk's index of its
// usage log (and the lines the log gained since: none here), the dialog
// drawn with the buttons used most; closing it puts the screen back.
void findOpen(benchmark::State& state, DeskState& desk, const fs::path& scratch) {
    const BigDesk big(state, desk, scratch);
    makeIndex(desk);
    for (auto _ : state) {
        auto* find = new FindDialog(desk);
        if (find->search().index().buttons().size() !=
            static_cast<std::size_t>(big.shape.buttons)) {
            state.SkipWithError("the big desk did not read");
            break;
        }
        find->close();
        destroyClosed();
    }
}

// The first opening after the index was lost: the whole usage log read
// once more.
void findOpenWithoutIndex(benchmark::State& state, DeskState& desk, const fs::path& scratch) {
    const BigDesk big(state, desk, scratch);
    const fs::path index = scratch / big.shape.folder / "USAGE.IDX";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(index);
        state.ResumeTiming();
        auto* find = new FindDialog(desk);
        find->close();
        destroyClosed();
    }
}

// One key in Find: the list searched again and redrawn. The keys take turns
// between a letter and Backspace, so every key changes the list.
void findKey(benchmark::State& state, DeskState& desk, const fs::path& scratch) {
    const BigDesk big(state, desk, scratch);
    makeIndex(desk);
    auto* find = new FindDialog(desk);
    find->key('g');
    bool letter = false;
    for (auto _ : state) {
        find->key(letter ? 'r' : Key::Backspace);
        letter = !letter;
        benchmark::DoNotOptimize(find->hits());
    }
    find->close();
    destroyClosed();
}

// Registered from main, on the desk main owns; the scratch directory's file
// lists are written here, before the chooser's benchmarks.
void registerBenchmarks(DeskState& desk, const fs::path& scratch) {
    benchmark::RegisterBenchmark("PageRedraw", pageRedraw)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ScreenWrite", screenWrite)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DialogOpenClose", dialogOpenClose)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PageFileRead", [&desk](benchmark::State& state) {
        pageFileRead(state, desk);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("PageFileWrite", [&desk](benchmark::State& state) {
        pageFileWrite(state, desk);
    })->Unit(benchmark::kMicrosecond);
    // The chooser's directories are written first and left alone a moment,
    // as a directory the user browses is: one just changed is read afresh
    // at every lookup (see DirectoryListing).
    for (int count : {10, 1000, 10000})
        fileDirectory(scratch, count);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    using Run = void (*)(benchmark::State&, const fs::path&);
    const std::pair<const char*, Run> listings[] = {{"ChooserOpen", chooserOpen},
                                                    {"ChooserOpenChanged", chooserOpenChanged},
                                                    {"DirectoryRead", directoryRead}};
    for (const auto& [name, run] : listings)
        benchmark::RegisterBenchmark(name, run, scratch)
            ->Arg(10)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond);
    // Desks 0 (2,020 buttons) and 1 (20,220), logs of 10^3 and 10^6 lines.
    using Find = void (*)(benchmark::State&, DeskState&, const fs::path&);
    const std::pair<const char*, Find> finds[] = {{"FindOpen", findOpen}, {"FindKey", findKey}};
    for (const auto& find : finds) {
        const Find run = find.second;
        benchmark::RegisterBenchmark(
            find.first,
            [run, &desk, &scratch](benchmark::State& state) { run(state, desk, scratch); })
            ->ArgsProduct({{0, 1}, {1000, 1000000}})
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(
        "FindOpenWithoutIndex",
        [&desk, &scratch](benchmark::State& state) { findOpenWithoutIndex(state, desk, scratch); })
        ->Args({1, 1000000})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_desk [benchmark flags] BIN_DIR SCRATCH_DIR\n");
        return 2;
    }
    const fs::path bin = argv[1], scratch = argv[2];
    fs::create_directories(scratch);
    BiosMachine bios;
    DosMachine dos; // the machine the benchmarks' files lie on
    GraphicsMachine graphics;
    MouseMachine mouse;
    HostMachine host;
    PcxMachine pcx;
    IconPictures iconPictures;
    ChooserListing chooserListing;
    WindowStack windows;

    const std::vector<std::string> icons = copyPictures(bin, scratch);
    // The desk the benchmarks work on, owned here as the desk program's top
    // owns its state and session for a run; nothing is launched.
    DeskState desk;
    DeskSession session{desk, [](const LaunchTarget&) { return CmdNone; }, ButtonEntry(),
                        std::string(), IconPixels{}};
    if (!setUpDesk(desk, scratch) || !writeFullPage(desk, icons)) {
        std::fprintf(stderr, "bench_desk: cannot enter D:\\ or write the page file\n");
        return 1;
    }
    for (const BigDesk::Shape& shape : BigDesk::shapes)
        if (!BigDesk::write(scratch, shape, icons)) {
            std::fprintf(stderr, "bench_desk: cannot write the big desk %s\n", shape.dir);
            return 1;
        }
    GraphicsScreen screen({"tovandel", "V"});
    auto* window = new DeskWindow(session, desk.settings.backgroundColor, SolidFill, "Tovandel");
    window->draw();

    registerBenchmarks(desk, scratch);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    window->close();
    destroyClosed();
    topWindow() = nullptr;
    return 0;
}
