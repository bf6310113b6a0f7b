// Runs the solitaire saved block's seed corpus through the same entry in the ordinary test build,
// and holds the seeds to what they are: the dealt games taken, the damaged ones refused.
#include "games/solitaire/core/SolSave.h"
#include "games/solitaire/core/SolSettings.h"
#include "support/FuzzCorpus.h"

TEST(SolSaveFuzzCorpus, EverySeedRunsCleanly) { ReplayCorpus({"fuzz/solsave"}, 8); }

TEST(SolSaveFuzzCorpus, DealtSeedsAreTakenAndDamagedOnesRefused)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    ASSERT_NE(root, nullptr);
    LLVMFuzzerTestOneInput(nullptr, 0);  // the entry stands every game in
    for (const auto& [name, bad] : std::vector<std::pair<const char*, bool>>{
             {"klondike-dealt.bin", false}, {"freecell-no-stock.bin", false}, {"euchresol-24-cards.bin", false},
             {"olympus-two-decks.bin", false}, {"elevenup-sixteen-aces.bin", false}, {"acesup-aces-high.bin", false},
             {"klondike-card-twice.bin", true}, {"klondike-stock-60.bin", true}}) {
        std::ifstream in(std::filesystem::path(root) / "fuzz/solsave" / name, std::ios::binary);
        const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GT(data.size(), static_cast<size_t>(SOL_SETTINGS_SIZE)) << name;
        EXPECT_EQ(IsSolSavedGameBad(data.data(), SOL_SETTINGS_SIZE, data.data() + SOL_SETTINGS_SIZE,
                                    data.size() - SOL_SETTINGS_SIZE),
                  bad)
            << name;
    }
}
