#pragma once
// A fresh host directory mapped as DOS drive D: (and made current), with the
// shared desk state reset, for tests of the desk's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Desk.h"
#include "core/DeskState.h"
#include "platform/dos/Dos.h"
#include "support/ScratchFolder.h"
#include "support/TestDesk.h"
#include "support/WholeFile.h"

class TempDrive : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = makeScratchFolder("tovandel-core-");
        Dos::configureDrives("C=/;D=" + root_.string());
        Dos::setDrive(3);
        testDeskState() = DeskState();
        testDeskState().settings = DeskSettings();
        testDeskState().displayOption = "D";
    }
    void TearDown() override {
        Dos::setCriticalErrorHandler(nullptr);
        Dos::configureDrives("");
        std::filesystem::remove_all(root_);
    }

    // The desk under test: the current directory unless a test names one.
    Desk desk_;

    std::filesystem::path host(const std::string& name) const { return root_ / name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(host(name)); }
    void mkdir(const std::string& name) const { std::filesystem::create_directories(host(name)); }
    // Raw bytes as they lie on the disk.
    std::string bytes(const std::string& name) const { return readWholeFile(host(name)); }
    void put(const std::string& name, const std::string& content) const {
        std::ofstream out(host(name), std::ios::binary);
        out << content;
    }

    std::filesystem::path root_;
};
