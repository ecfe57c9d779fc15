// Every input the fuzzers ever found a fault with (tests/fixtures/fuzz/<reader>)
// and every seed they start from (fuzz/seeds/<reader>) goes through the same
// entry point as the harness, so a fixed reader stays fixed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzReaders.h"
#include "support/WholeFile.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsOf(const std::string& reader) {
    std::vector<fs::path> files;
    for (const fs::path& dir : {fs::path(TOVANDEL_FIXTURES) / "fuzz" / reader,
                                fs::path(TOVANDEL_SOURCE_DIR) / "fuzz" / "seeds" / reader}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public ::testing::TestWithParam<FuzzReader> {};

TEST_P(FuzzRegression, EveryKeptInputKeepsTheReadersPromises) {
    const FuzzReader& reader = GetParam();
    const std::vector<fs::path> files = inputsOf(std::string(reader.name));
    ASSERT_FALSE(files.empty()) << "no seeds for " << reader.name;
    for (const fs::path& file : files) {
        const std::vector<std::uint8_t> bytes = readFileBytes(file);
        EXPECT_TRUE(reader.entry(bytes.data(), bytes.size())) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegression,
                         ::testing::ValuesIn(FuzzReaders::all().begin(), FuzzReaders::all().end()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
