#pragma once
// A fixture for tests of the desk's files: a scratch drive D:, made current,
// and the desk state reset.

#include <gtest/gtest.h>

#include "core/Desk.h"
#include "core/DeskState.h"
#include "platform/dos/Dos.h"
#include "support/ScratchDrive.h"
#include "support/TestDesk.h"

class DeskFilesFixture : public ::testing::Test, protected ScratchDrive {
  protected:
    void SetUp() override {
        Dos::setDrive(drive());
        testDeskState() = DeskState();
        testDeskState().settings = DeskSettings();
        testDeskState().displayOption = "D";
    }

    // The desk under test: the current directory unless a test names one.
    Desk desk_;
};
