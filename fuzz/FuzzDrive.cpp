/*
 * Backs D: with a temporary host directory held by one static object. A fuzz entry calls enter()
 * first, which restores the drive mapping if needed and empties the directory; put, get, has and
 * remove then work on the host files under root_ directly, without going through Dos.
 */
#include "fuzz/FuzzDrive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/dos/Dos.h"

namespace fs = std::filesystem;

FuzzDrive::FuzzDrive() {
    std::random_device random;
    for (;;) {
        const fs::path dir =
            fs::temp_directory_path() / ("tovandel-fuzz-" + std::to_string(random()));
        // False means the directory already exists, so another number is drawn rather than sharing
        // it; other failures throw.
        if (fs::create_directory(dir)) {
            root_ = fs::canonical(dir).string();
            break;
        }
    }
}

FuzzDrive::~FuzzDrive() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

FuzzDrive& FuzzDrive::enter() {
    static FuzzDrive drive;
    constexpr int driveD = 3;
    // Drives count from 0 for A:, so 2 is C:. A mapped C: shows the table was changed even when D:
    // still matches.
    if (Dos::driveRoot(driveD) != drive.root_ || !Dos::driveRoot(2).empty())
        Dos::configureDrives("D=" + drive.root_);
    Dos::setDrive(driveD);
    if (!Dos::changeDirectory("D:\\")) std::abort(); // the fuzz drive is gone: nothing to test
    drive.clear();
    return drive;
}

void FuzzDrive::put(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    std::ofstream out(fs::path(root_) / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzDrive::put(const std::string& name, const std::string& bytes) const {
    put(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A missing file reads as an empty string, just like an empty one; has() tells them apart.
std::string FuzzDrive::get(const std::string& name) const {
    std::ifstream in(fs::path(root_) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FuzzDrive::has(const std::string& name) const {
    std::error_code ec;
    return fs::exists(fs::path(root_) / name, ec);
}

void FuzzDrive::remove(const std::string& name) const {
    std::error_code ec;
    fs::remove(fs::path(root_) / name, ec);
}

void FuzzDrive::clear() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec))
        fs::remove_all(entry.path(), ec);
}
