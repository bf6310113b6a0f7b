// Runs the solitaire rule sets' own-part seed corpus through the same entry in the ordinary test
// build.
#include "support/FuzzCorpus.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

// Whether the entry's last input was taken by the check (and restored).
bool SolRulesFuzzTookLast();

TEST(SolRulesFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/solrules"}, 4); }


// The seeds are what they say: the dealt part and the ones changed within the rules taken, the
// damaged ones refused (a refused one leaves nothing to restore, a taken one restores and saves
// again inside the entry).
TEST(SolRulesFuzzCorpus, DealtSeedsAreTakenAndDamagedOnesRefused)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    for (const auto& [name, sound] : std::vector<std::pair<const char*, bool>>{
             {"klondike-dealt.bin", true}, {"klondike-passes-7.bin", true}, {"klondike-card-moved-home.bin", true},
             {"klondike-byte-short.bin", false}, {"klondike-index-52.bin", false},
             {"klondike-card-twice.bin", false}, {"klondike-stock-card-in-waste.bin", false},
             {"freecell-dealt.bin", true}, {"seahaven-dealt.bin", true}, {"bakersdozen-dealt.bin", true},
             {"penguin-dealt.bin", true}, {"eight-dealt.bin", true}, {"belcastle-dealt.bin", true},
             {"fortress-dealt.bin", true}, {"freecell-cell-slot-60.bin", false},
             {"penguin-base-rank-unlike-foundations.bin", false}, {"belcastle-foundation-without-ace.bin", false},
             {"fortress-base-rank-14.bin", false}}) {
        std::ifstream in(std::filesystem::path(root) / "fuzz/solrules" / name, std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GT(data.size(), 1u) << name;
        EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0) << name;
        EXPECT_EQ(SolRulesFuzzTookLast(), sound) << name;
    }
}

// Single bytes of the dealt part changed at random, a few thousand times: whatever the check
// takes restores whole.
TEST(SolRulesFuzzCorpus, ChangedBytesOfADealtPartRunCleanly)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    std::ifstream in(std::filesystem::path(root) / "fuzz/solrules/klondike-dealt.bin", std::ios::binary);
    const std::vector<std::uint8_t> dealt{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(dealt.size(), 1u);
    std::mt19937 bytes(7);
    int taken = 0;
    for (int n = 0; n < 3000; ++n) {
        std::vector<std::uint8_t> data = dealt;
        data[1 + bytes() % (data.size() - 1)] = static_cast<std::uint8_t>(bytes());
        ASSERT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0);
        taken += SolRulesFuzzTookLast();
    }
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, 3000);
}
