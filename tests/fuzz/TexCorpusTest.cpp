// Runs the fuzz target's seed corpus through the same entry in the ordinary test build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(TexFuzzCorpus, EverySeedRunsCleanly)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(root) + "/tex")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0) << entry.path();
        ++seeds;
    }
    EXPECT_GE(seeds, 10);
}
