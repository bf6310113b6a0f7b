// Runs the pack fuzz target's seed corpus through the same entry in the ordinary test build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

TEST(PrfFuzzCorpus, EverySeedRunsCleanly)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(root) + "/prf")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
        EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0) << entry.path();
        ++seeds;
    }
    EXPECT_GE(seeds, 10);
}
