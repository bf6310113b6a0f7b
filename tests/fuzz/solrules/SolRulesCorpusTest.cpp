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
             {"acesup-dealt.bin", true}, {"eliminator-dealt.bin", true}, {"golf-dealt.bin", true},
             {"scorpion-dealt.bin", true}, {"spider-dealt.bin", true},
             {"twopk-spider-dealt.bin", true},
             {"acesup-byte-short.bin", false}, {"acesup-card-twice.bin", false},
             {"eliminator-byte-short.bin", false}, {"eliminator-card-twice.bin", false},
             {"golf-byte-short.bin", false}, {"golf-card-twice.bin", false},
             {"golf-packed-count-past-area.bin", false}, {"scorpion-byte-short.bin", false},
             {"scorpion-card-twice.bin", false}, {"spider-byte-short.bin", false},
             {"spider-card-twice.bin", false}, {"twopk-spider-byte-short.bin", false},
             {"twopk-spider-card-twice.bin", false},
             {"canfield-dealt.bin", true}, {"canfield-passes-7.bin", true}, {"canfield-byte-short.bin", false},
             {"canfield-index-52.bin", false}, {"canfield-card-twice.bin", false},
             {"canfield-base-rank-14.bin", false}, {"eagle-dealt.bin", true}, {"eagle-redealt-1.bin", true},
             {"eagle-byte-short.bin", false}, {"eagle-index-52.bin", false}, {"eagle-card-twice.bin", false},
             {"eagle-redealt-2.bin", false}, {"eagle-base-rank-14.bin", false}, {"yukon-dealt.bin", true},
             {"yukon-byte-short.bin", false}, {"yukon-index-52.bin", false}, {"yukon-card-twice.bin", false},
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

// Single bytes of each game's dealt part changed at random, a few thousand times: whatever the
// check takes restores whole.
TEST(SolRulesFuzzCorpus, ChangedBytesOfADealtPartRunCleanly)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    for (const char* name : {"klondike-dealt.bin", "canfield-dealt.bin", "eagle-dealt.bin", "yukon-dealt.bin"}) {
        std::ifstream in(std::filesystem::path(root) / "fuzz/solrules" / name, std::ios::binary);
        const std::vector<std::uint8_t> dealt{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GT(dealt.size(), 1u) << name;
        std::mt19937 bytes(7);
        int taken = 0;
        for (int n = 0; n < 3000; ++n) {
            std::vector<std::uint8_t> data = dealt;
            data[1 + bytes() % (data.size() - 1)] = static_cast<std::uint8_t>(bytes());
            ASSERT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0) << name;
            taken += SolRulesFuzzTookLast();
        }
        EXPECT_GT(taken, 0) << name;
        EXPECT_LT(taken, 3000) << name;
    }
}
