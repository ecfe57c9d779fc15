// The files tovimport plans for an imported button: a % of the command is
// doubled wherever the command lands in a batch file (on the button, which
// the desk writes into its launch file, or in the button's own batch file),
// and kept single in a shell script, which no batch interpreter reads.

#include <gtest/gtest.h>

#include "platform/dos/Dos.h"
#include "support/ScratchDrive.h"
#include "tools/tovimport/DeskFolder.h"
#include "tools/tovimport/ItemFiles.h"

#include <filesystem>

namespace {

class ItemFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.open("D:\\")); }

    ItemFiles::Plan plan(const std::string& command) {
        ImportItem item;
        item.key = "app:test.desktop";
        item.title = "Test";
        item.command = command;
        ItemFiles files(folder_);
        ItemFiles::Plan p;
        std::string why;
        EXPECT_TRUE(files.plan(item, "TEST", p, why)) << why;
        return p;
    }

    ScratchDrive drive_;
    const std::filesystem::path root_ = drive_.root();
    DeskFolder folder_;
};

TEST_F(ItemFilesTest, APercentIsDoubledInEveryBatchLineAndKeptInAShellScript) {
    EXPECT_EQ(plan("printf 100%").fields.program, "printf 100%%");

    const std::string longer = "printf '%s' " + std::string(80, 'x'); // past a button's room
    const ItemFiles::Plan batch = plan(longer);
    EXPECT_EQ(batch.batch, "@echo off\r\nprintf '%%s' " + std::string(80, 'x') + "\r\n");
    EXPECT_TRUE(batch.script.empty());

    const std::string longest = "printf '%s' " + std::string(200, 'x'); // past a batch line
    const ItemFiles::Plan script = plan(longest);
    EXPECT_EQ(script.script, longest + "\n");
    EXPECT_EQ(script.batch.find('%'), std::string::npos) << script.batch;
}

} // namespace
