/*
 * Fills a scratch directory with batch files, fixtures and scripts, then starts tovan there
 * through the host shell and gathers what it left. Paths given to the methods are relative to the
 * root, and the writers make missing parent directories first. A run leaves its output, messages
 * and status in .out, .err and .rc below the root, where the next run overwrites them.
 */
#include "TovanSandbox.h"
#include "support/WholeFile.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TovanSandbox::TovanSandbox() {
    fs::create_directory(bin());
    fs::copy_file(fs::path(TOVANDEL_BIN_DIR) / "tovan", bin() / "tovan");
}

void TovanSandbox::writeDos(const std::string& relative, const std::string& text) const {
    const fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    for (char c : text) {
        if (c == '\n') out << '\r';
        out << c;
    }
}

void TovanSandbox::copyFixture(const std::string& fixture, const std::string& relative) const {
    const fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    fs::copy_file(fs::path(TOVANDEL_FIXTURES) / "tovan" / fixture, p,
                  fs::copy_options::overwrite_existing);
}

void TovanSandbox::writeScript(const std::string& relative, const std::string& text) const {
    const fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the script is complete before
    // anything runs it.
    std::ofstream(p, std::ios::binary) << text;
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
}

std::string TovanSandbox::read(const std::string& relative) const {
    return readWholeFile(root_ / relative);
}

bool TovanSandbox::exists(const std::string& relative) const {
    return fs::exists(root_ / relative);
}

TovanSandbox::Result TovanSandbox::run(const std::string& arguments,
                                       const std::string& environment) const {
    const std::string r = root_.string();
    const std::string command = "cd '" + r + "' && env -u TOVANDEL_DOS_STATE " +
                                drive_.childEnvironment() + " SANDBOX='" + r + "' " + environment +
                                " '" + r + "/bin/tovan' " + arguments + " > '" + r + "/.out' 2> '" +
                                r + "/.err' < /dev/null; echo $? > '" + r + "/.rc'";
    Result result;
    // The shell's last command is the echo, so a failing tovan still gives 0 here. If .rc cannot
    // be written, the caller sees status -1.
    if (std::system(command.c_str()) != 0) return result;
    result.status = std::atoi(read(".rc").c_str());
    result.out = read(".out");
    result.err = read(".err");
    return result;
}
