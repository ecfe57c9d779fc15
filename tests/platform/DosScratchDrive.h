/*
 * Supplies a gtest fixture whose helpers build and read host files directly through the standard
 * library, so that tests can compare what Dos does on D: with what really lies on the host. A
 * derived fixture that overrides SetUp or TearDown has to call the base version too, as root_ is
 * empty until the base SetUp has run.
 */
#pragma once
// A scratch directory mapped as drive D: for the DOS layer tests, removed
// again afterwards. C: stays the host root.

#include "platform/dos/Dos.h"
#include "support/ScratchFolder.h"
#include "support/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class DosScratchDrive : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = makeScratchFolder("tovandel-dos-");
        Dos::configureDrives("C=/;D=" + root_.string());
        Dos::setCriticalErrorHandler(nullptr);
    }
    void TearDown() override {
        Dos::setCriticalErrorHandler(nullptr);
        Dos::configureDrives("");
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path host(const std::string& relative) const { return root_ / relative; }
    void makeDir(const std::string& relative) const {
        std::filesystem::create_directories(host(relative));
    }
    void makeFile(const std::string& relative, const std::string& bytes = "") const {
        std::ofstream(host(relative), std::ios::binary) << bytes;
    }
    std::string bytesOf(const std::string& relative) const { return readWholeFile(host(relative)); }

    // Drive numbers count from 0 for A:, which makes D: 3.
    static constexpr int driveD = 3;
    std::filesystem::path root_;
};
