// Runs the solitaire rule sets' own-part seed corpus through the same entry in the ordinary test
// build.
#include "support/FuzzCorpus.h"
#include "games/solitaire/core/SolGames.h"
#include "games/solitaire/core/SolRuleSets.h"
#include "games/solitaire/core/SolSettings.h"
#include "games/solitaire/rules/EuchreSol.h"

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

// Whether the entry's last input was taken by the check (and restored).
bool SolRulesFuzzTookLast();
// The game's id byte and the own part of its first game as the entry deals it.
std::vector<std::uint8_t> SolRulesFuzzDealtSeed(int id);

namespace {

std::vector<std::uint8_t> ReadSeed(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A seed's file name: the game's name in lower case, its words joined by hyphens.
std::string SeedName(int id)
{
    std::string name;
    for (const char c : std::string(GetSolGameName(id)))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    while (!name.empty() && name.back() == '-')
        name.pop_back();
    return name;
}

}  // namespace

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

// Every built game has a dealt seed in the corpus, which the entry takes, and its part a byte
// short, which it refuses: a game built later than the corpus is named here.
TEST(SolRulesFuzzCorpus, EveryBuiltGameHasADealtSeedTakenAndAShortOneRefused)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    const std::filesystem::path folder = std::filesystem::path(root) / "fuzz/solrules";
    std::set<int> dealt;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 10 && name.compare(name.size() - 10, 10, "-dealt.bin") == 0) {
            const std::vector<std::uint8_t> data = ReadSeed(entry.path());
            ASSERT_GT(data.size(), 1u) << name;
            dealt.insert(data[0] % SOL_NUM_GAMES);
        }
    }
    for (int id = 0; id < SOL_NUM_GAMES; ++id) {
        if (!HasSolRuleSet(id))
            continue;
        EXPECT_TRUE(dealt.count(id)) << GetSolGameName(id) << " (" << id << ") has no dealt seed "
                                     << SeedName(id) << "-dealt.bin";
        std::vector<std::uint8_t> seed = SolRulesFuzzDealtSeed(id);
        ASSERT_EQ(LLVMFuzzerTestOneInput(seed.data(), seed.size()), 0);
        // Euchre Solitaire's hand has no trump until the first question is answered, and its
        // block is sound (and saving offered) only from then on.
        EXPECT_EQ(SolRulesFuzzTookLast(), id != EUCHRESOL_GAME_ID) << GetSolGameName(id);
        seed.pop_back();
        ASSERT_EQ(LLVMFuzzerTestOneInput(seed.data(), seed.size()), 0);
        EXPECT_FALSE(SolRulesFuzzTookLast()) << GetSolGameName(id) << " a byte short";
    }
}

// Writes the dealt seed and its byte-short copy of every built game the corpus lacks into the
// source tree: run by hand after a game is built.
TEST(SolRulesFuzzCorpus, DISABLED_MakeSeedsOfNewGames)
{
    const char* source = std::getenv("ZELBO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path folder = std::filesystem::path(source) / "tests/data/fuzz/solrules";
    std::set<int> dealt;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 10 && name.compare(name.size() - 10, 10, "-dealt.bin") == 0)
            dealt.insert(ReadSeed(entry.path())[0] % SOL_NUM_GAMES);
    }
    for (int id = 0; id < SOL_NUM_GAMES; ++id) {
        if (!HasSolRuleSet(id) || dealt.count(id))
            continue;
        std::vector<std::uint8_t> seed = SolRulesFuzzDealtSeed(id);
        std::ofstream(folder / (SeedName(id) + "-dealt.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        seed.pop_back();
        std::ofstream(folder / (SeedName(id) + "-byte-short.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
}
