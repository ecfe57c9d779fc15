#include "tools/tovimport/UsersDesk.h"

#include "core/DeskDirectory.h"
#include "platform/os/HostProcess.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool UsersDesk::setUp(std::FILE* out, std::string& problem) {
    const fs::path desk = DeskDirectory::usersOwn();
    std::error_code ec;
    // The first start copies the demo when the top page is missing: the
    // same test here, so that the two never disagree on whether a desk is
    // there.
    if (fs::exists(desk / "PF-AA.AAA", ec)) return true;
    // Installed, the program lies in PREFIX/lib/tovandel beside the demo
    // desk (its bin entry is a link to it); a build keeps the same layout.
    const fs::path demo = fs::path(HostProcess::executablePath()).parent_path() / "demo";
    if (!fs::is_directory(demo / "", ec)) {
        problem = "there is no desk in " + desk.string() +
                  " yet, and no demo desk beside tovimport to start it from: start tovan once";
        return false;
    }
    fs::create_directories(desk, ec);
    if (!ec)
        fs::copy(demo, desk, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    if (ec) {
        problem = "cannot set up the desk in " + desk.string() + ": " + ec.message();
        return false;
    }
    std::fprintf(out, "Set up your desk in %s, as its first start does\n", desk.string().c_str());
    return true;
}
