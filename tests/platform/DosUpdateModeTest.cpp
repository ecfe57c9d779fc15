#include <gtest/gtest.h>

#include "support/ScratchDrive.h"

#include "platform/dos/Dos.h"

#include <filesystem>

namespace {

class DosUpdateMode : public ::testing::Test, protected ScratchDrive {};

// An existing file opened for update is neither cut nor moved: what is
// written replaces bytes from the start, the rest stays.
TEST_F(DosUpdateMode, OverwritesAnExistingFileWhereItLies) {
    put("ICON.ICN", "0123456789");
    DosFile* file = Dos::open("D:\\icon.icn", "r+b");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Dos::length(file), 10);
    char first[3] = {};
    EXPECT_EQ(Dos::read(first, 2, file), 2u);
    EXPECT_STREQ(first, "01");
    EXPECT_TRUE(Dos::close(file));

    file = Dos::open("D:\\ICON.ICN", "r+b");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Dos::write("ab", 2, file), 2u);
    EXPECT_TRUE(Dos::close(file));
    EXPECT_EQ(bytes("ICON.ICN"), "ab23456789");

    file = Dos::open("D:\\ICON.ICN", "r+");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(Dos::putChar('\n', file)); // text mode: CR LF
    EXPECT_TRUE(Dos::close(file));
    EXPECT_EQ(bytes("ICON.ICN"), "\r\n23456789");
}

TEST_F(DosUpdateMode, NeverCreatesAFile) {
    makeDir("SUB");
    for (const char* path : {"D:\\NEW.ICN", "D:\\SUB", "D:\\NODIR\\NEW.ICN"})
        EXPECT_EQ(Dos::open(path, "r+b"), nullptr) << path;
    EXPECT_FALSE(std::filesystem::exists(host("NEW.ICN")));
}

} // namespace
