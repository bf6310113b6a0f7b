#pragma once
// Runs a fuzz target's corpus (its seed files and every crash found) through its entry in the
// ordinary test build, so that every CI run replays it without clang.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Every file under the folders of tests/data, each once through the entry; at least minSeeds.
inline void ReplayCorpus(std::initializer_list<const char*> folders, int minSeeds)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    int seeds = 0;
    for (const char* folder : folders) {
        const std::filesystem::path path = std::filesystem::path(root) / folder;
        ASSERT_TRUE(std::filesystem::is_directory(path)) << path;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0) << entry.path();
            ++seeds;
        }
    }
    EXPECT_GE(seeds, minSeeds);
}
