// A whole game of Hearts through the room, South played by scripted clicks and drops.
#include "HeartsTableSupport.h"

#include "base/MessageTexts.h"
#include "support/ExpectTidy.h"
#include "support/OwnHandCoverage.h"
#include "veklib/vekText.h"

#include <array>
#include <vector>

namespace {

class HeartsTableGame : public HeartsTable {};

TEST_F(HeartsTableGame, AWholeGamePlaysToTheEndWithStandingsAfterEveryHand)
{
    Enter(0);
    // Pictures of the table at the steps of the first hand, kept in the build's review folder.
    ASSERT_TRUE(RunUntil([] { return heartsState->GetHand(0)[12] != EMPTY_CARD && !heartsRoom->IsScriptBusy(); },
                         3000));
    EXPECT_TRUE(WriteFrame("hearts-deal"));
    ASSERT_TRUE(PlayUntil([] { return SouthToAct() && heartsState->GetNextPasser() == 0; }, 3000));
    for (int i = 0; i < 2; ++i) {
        RightClickCard(heartsState->GetHand(0)[0]);
        Ticks(2);
    }
    EXPECT_TRUE(WriteFrame("hearts-pass"));
    ASSERT_TRUE(PlayUntil([] { return heartsState->GetPlayerCardPlayed(0) && Record().trickNumber >= 3; }, 5000));
    EXPECT_TRUE(WriteFrame("hearts-trick"));
    ASSERT_TRUE(PlayUntil([] { return StandingsOpen(); }, 5000, false));
    Tick();
    EXPECT_TRUE(WriteFrame("hearts-standings"));
    ExpectTidy(heartsDisplay->standingsDialog, "hearts-standings");

    const i32 gamesBefore = Options().gamesPlayed;
    std::vector<std::array<int, 4>> standings;
    bool shownThisHand = false;
    auto done = [&] {
        if (StandingsOpen() && !shownThisHand) {
            shownThisHand = true;
            standings.push_back({Record().seats[0].score, Record().seats[1].score, Record().seats[2].score,
                                 Record().seats[3].score});
        }
        if (!StandingsOpen())
            shownThisHand = false;
        return Options().gamesPlayed == gamesBefore + 1;
    };
    ASSERT_TRUE(PlayUntil(done, 100000, true, 5)) << "hand " << Record().handNumber;
    // The standings of every hand were seen, the last one with the game's end.
    EXPECT_EQ(static_cast<int>(standings.size()), Record().handNumber);
    EXPECT_TRUE(heartsState->IsGameOver());
    ASSERT_TRUE(RunUntil([] { return StandingsOpen(); }, 2000));
    EXPECT_EQ(heartsDisplay->standingsDialog->GetText(0)->GetText()[0], GetText(18)[0]);
    EXPECT_EQ(Asserts("false"), 0);
}

// South's hand moves in as it shrinks: from the full hand at the first trick to the last card
// of the hand, no pixel of it lies under the figure, its plate or anything else the table draws.
// A hand that a claim ends early leaves its last sizes to the next.
TEST_F(HeartsTableGame, SouthsHandShowsWholeAtEveryHandSizeDownToTheLastCard)
{
    Enter(0);
    OwnHandSizes sizes;
    const auto& cards = heartsDisplay->playerDisplays[0]->handCardDisplays;
    const std::vector<vekFeature*> hand(std::begin(cards), std::end(cards));
    auto everySize = [&] {
        for (size_t size = 1; size <= HEARTS_HAND_SIZE; ++size)
            if (!sizes.Seen(size))
                return false;
        return true;
    };
    auto done = [&] {
        if (SouthToAct()) {
            Window()->UpdateAll();
            const bool before = sizes.Seen(1);
            sizes.Check("hand " + std::to_string(Record().handNumber) + " trick " + std::to_string(Record().trickNumber),
                        hand, kOwnHandWholeCard);
            if (!before && sizes.Seen(1)) {
                EXPECT_TRUE(WriteFrame("hearts-last-trick"));
            }
        }
        return everySize() || Record().handNumber > 4;
    };
    ASSERT_TRUE(PlayUntil(done, 60000));
    sizes.ExpectEverySizeSeen(HEARTS_HAND_SIZE);
}

}  // namespace
