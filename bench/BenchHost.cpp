/*
 * Stateless helpers for the measurements: they read result files, copy the programs, run sync and
 * look at the environment. A file that cannot be opened is not reported but reads as empty text,
 * zero lines or version -1.
 */
#include "bench/BenchHost.h"

#include "bench/ChildProcess.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::string BenchHost::slurp(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int BenchHost::countLines(const fs::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

std::string BenchHost::lastLine(const fs::path& file) {
    std::ifstream in(file);
    std::string last;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) last = line;
    return last;
}

void BenchHost::copyProgramDirectory(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    // Not recursive: subdirectories are skipped, and files already in the target are replaced.
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), to / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}

void BenchHost::settleDisk() {
    ChildProcess::run(ProcessSpec({"sync"}));
}

int BenchHost::versionByte(const fs::path& icon) {
    std::ifstream in(icon, std::ios::binary);
    char header[3] = {};
    in.read(header, 3);
    // A file shorter than three bytes fails the read, so it gives -1 like a missing one.
    return in ? header[2] : -1;
}

bool BenchHost::hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as none.
    return display && *display;
}
