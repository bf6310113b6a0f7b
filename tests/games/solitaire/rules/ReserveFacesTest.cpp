// Canfield's and Eagle's reserve as a player meets it: dealt face down with only its top card
// turned up, the next card turned up when it becomes the top and turned back by the undo, the same
// faces in the saved block and the simulator's transcript, and a block written by an earlier build
// (every reserve card face up under the top) still restored as it was saved.
#include "games/solitaire/rules/Canfield.h"
#include "games/solitaire/rules/Eagle.h"
#include "games/solitaire/rules/SolRulesSteps.h"
#include "games/solitaire/rules/SolSimRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct ReserveGame {
    const char* name;
    i32 id;
    i32 reserve;
    i32 options;
    i32 cards;
    const char* earlierBlock;
};

const ReserveGame kGames[] = {
    {"Canfield", CANFIELD_GAME_ID, Canfield::kReserve, 0, 10, "canfield-reserve-face-up.txt"},
    {"Canfield big reserve", CANFIELD_GAME_ID, Canfield::kReserve, 0x01, 13, nullptr},
    {"Eagle", EAGLE_GAME_ID, Eagle::kReserve, 0, 14, "eagle-reserve-face-up.txt"},
    {"Eagle big reserve", EAGLE_GAME_ID, Eagle::kReserve, 0x01, 17, nullptr},
};

std::vector<u8> ReadHexBlock(const char* name)
{
    const char* root = std::getenv("ZELBO_TEST_DATA");
    std::ifstream in(std::string(root ? root : ".") + "/sol/" + name);
    std::string hex;
    in >> hex;
    std::vector<u8> block;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        block.push_back(static_cast<u8>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return block;
}

class ReserveFacesTest : public SolRuleStepsTest {
public:
    // Whether every card of the reserve but the top lies face down, the top face up.
    ::testing::AssertionResult HiddenButTheTop(i32 reserve)
    {
        const SolHand& pile = P(reserve);
        if (pile.Size() == 0 || !pile.GetTopCard()->IsFaceUp())
            return ::testing::AssertionFailure() << "the top card is not face up";
        for (i32 k = 0; k + 1 < pile.Size(); ++k)
            if (pile.At(k)->IsFaceUp())
                return ::testing::AssertionFailure() << "card " << k << " of " << pile.Size() << " is face up";
        return ::testing::AssertionSuccess();
    }
    // The first move the table offers for the reserve's top card, made; false when none is.
    bool PlayReserveTop(i32 reserve)
    {
        SolCard* top = Top(reserve);
        for (const SolSimMove& m : ListSimulatorMoves(*game)) {
            if (m.card != top || m.to < 0)
                continue;
            if (m.kind == SolSimMove::Drag)
                return Drag(top, m.to);
            Click(top);
            return top->hand != &P(reserve);
        }
        return false;
    }
};

TEST_F(ReserveFacesTest, TheReserveIsDealtFaceDownButItsTopWhichTurnsUpTheNextAndTheUndoTurnsItBack)
{
    for (const ReserveGame& g : kGames) {
        SCOPED_TRACE(g.name);
        bool played = false;
        for (u32 seed = 1; seed <= 40 && !played; ++seed) {
            Make(g.id, g.options);
            Deal(seed);
            ASSERT_EQ(P(g.reserve).Size(), g.cards);
            ASSERT_TRUE(HiddenButTheTop(g.reserve)) << "seed " << seed;
            // The faces are the block's too: a save restores them and saves the same bytes.
            SameAfterRestore("after the deal");
            ASSERT_TRUE(HiddenButTheTop(g.reserve));
            SolCard* next = P(g.reserve).At(P(g.reserve).Size() - 2);
            SolCard* top = Top(g.reserve);
            if (!PlayReserveTop(g.reserve))
                continue;
            played = true;
            EXPECT_EQ(Top(g.reserve), next);
            EXPECT_TRUE(HiddenButTheTop(g.reserve)) << "the next card turned up as it became the top";
            Undo();
            EXPECT_EQ(Top(g.reserve), top);
            EXPECT_TRUE(HiddenButTheTop(g.reserve)) << "the undo turned the next card back";
        }
        EXPECT_TRUE(played) << "no seed offered a move for the reserve's top card";
    }
}

TEST_F(ReserveFacesTest, ADragRefusedLeavesTheCardUnderTheTopFaceDown)
{
    for (const ReserveGame& g : kGames) {
        SCOPED_TRACE(g.name);
        Make(g.id, g.options);
        Deal(3);
        // A foundation that takes none of the reserve's top cards: the waste is never a target.
        const i32 waste = g.id == CANFIELD_GAME_ID ? Canfield::kWaste : Eagle::kWaste;
        EXPECT_FALSE(Drag(Top(g.reserve), waste));
        EXPECT_TRUE(HiddenButTheTop(g.reserve));
    }
}

TEST_F(ReserveFacesTest, AnEarlierBuildsBlockWithEveryReserveCardFaceUpStillRestores)
{
    for (const ReserveGame& g : kGames) {
        if (!g.earlierBlock)
            continue;
        SCOPED_TRACE(g.name);
        Make(g.id, g.options);
        const std::vector<u8> block = ReadHexBlock(g.earlierBlock);
        ASSERT_EQ(block.size(), static_cast<size_t>(game->GetSaveGameSize()));
        ASSERT_FALSE(Bad(block));
        Restore(block);
        ASSERT_EQ(P(g.reserve).Size(), g.cards);
        for (i32 k = 0; k < P(g.reserve).Size(); ++k)
            EXPECT_TRUE(P(g.reserve).At(k)->IsFaceUp()) << "card " << k << " lies as it was saved";
        // It saves as it was restored, and play goes on from it.
        const std::vector<u8> again = Save();
        const size_t time = again.size() - SOL_COMMON_SIZE + SOL_COMMON_TIME;
        for (size_t i = 0; i < block.size(); ++i) {
            if (i < time || i >= time + 4) {
                ASSERT_EQ(block[i], again[i]) << "byte " << i;
            }
        }
        EXPECT_FALSE(ListSimulatorMoves(*game).empty());
    }
}

}  // namespace
